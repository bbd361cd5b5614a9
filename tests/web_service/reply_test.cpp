/*
 * Pins down how loosely typed JSON replies turn into values, and which pairs make it into a
 * request form.
 */
#include "web_service/client/reply.h"

#include <gtest/gtest.h>

#include "web_service/client/web_base.h"
#include "web_service/client/web_request_manager.h"

namespace Nimbra::WebService {

// Truth fails for false in any letter case, for empty text, null, objects and arrays, so a plain 0
// counts as true. Integer cuts off the fraction, and gives 0 for a number too large for an int.
TEST(Reply, ReadsAValueAsIntegerTruthOrText) {
    const struct {
        std::string json;
        int integer;
        bool truth;
        const char* text;
    } cases[] = {
        {"0", 0, true, "0"},
        {"-2.9", -2, true, "-2.9"},
        {R"("1")", 1, true, "1"},
        {R"("abc")", 0, true, "abc"},
        {R"("FALSE")", 0, false, "FALSE"},
        {R"("")", 0, false, ""},
        {"true", 0, true, "true"},
        {"false", 0, false, "false"},
        {"null", 0, false, ""},
        {R"({"a":1})", 0, false, ""},
        {"[1]", 0, false, ""},
        {"99999999999", 0, true, "99999999999"},
    };
    for (const auto& [json, integer, truth, text] : cases) {
        SCOPED_TRACE(json);
        const auto reply = Reply::Parse(R"({"v":)" + json + "}");
        EXPECT_EQ(Reply::Integer(reply, "v"), integer);
        EXPECT_EQ(Reply::Truth(reply, "v"), truth);
        EXPECT_EQ(Reply::Text(reply, "v"), text);
    }
    EXPECT_FALSE(Reply::Truth(Reply::Parse("<html>"), "v"));
    EXPECT_TRUE(WebBase::HasTermsCheckPassed(Reply::Parse("{}")));
    EXPECT_FALSE(WebBase::HasTermsCheckPassed(std::string("{}")));
}

// A name whose value is null or missing is dropped, while an empty value is kept. The pairs stay
// in the order given.
TEST(WebRequestManager, LeavesOutIncompletePairs) {
    EXPECT_EQ(Network::WebRequestManager::SetWWWForm({"b", "1", "c", std::nullopt, "a", "", "d"}),
              (Network::Form{{"b", "1"}, {"a", ""}}));
}

}  // namespace Nimbra::WebService
