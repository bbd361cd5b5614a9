/*
 * Checks the text functions that turn inline marks into rich text, pacing, shakes, animations,
 * standing commands and ratings. Most of them take the line by reference and cut out what they
 * recognise, so the tests compare both the result and the text left over.
 */
#include <gmock/gmock.h>

#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/command/fiddler/basic.h"

namespace Nimbra::Chat::Command {
namespace {

using Controller::General;
using Controller::Messenger;
using Fiddler::Basic;

TEST(InlineTags, BecomeRichText) {
    // The same mark opens and closes a style, so the second \b in the first row ends the bold. A
    // closing mark at the very end of the text yields no closing tag, and a lone mark there stays
    // as it is.
    const std::pair<const char*, const char*> cases[] = {
        {R"(a\bb\bc)", "a<b>b</b>c"},
        {R"(\bbold\b rest)", "<b>bold</b> rest"},
        {R"(ends \uopen\u)", "ends <u>open"},
        {R"(\bone\b and \ltwo\l.)", "<b>one</b> and <size=@t@>two</size>."},
        {"[b]x[/B] [LARGE]y[/large]", "<b>x</b> <size=@t@>y</size>"},
        {"#1 and #2", "1 and 2"},
        {R"(#1 \b)", R"(#1 \b)"},
    };
    for (const auto& [text, rich] : cases) EXPECT_EQ(General::InsertRichTextTags(text), rich);

    std::string line = R"(\Lall\u of it)";
    // The list has an order and a case of its own: \L stands first in the text but comes out last,
    // as \l.
    EXPECT_THAT(General::ExtractFullLineTags(line), testing::ElementsAre("\\u", "\\l"));
    EXPECT_EQ(line, "all of it");
}

TEST(InlineTags, SetTheDelayTheShakeAndTheAnimation) {
    const struct {
        std::string text, rest;
        float multiplier;
        bool shakes;
        std::string animation;
    } cases[] = {
        {"plain", "plain", 1, false, ""},         {R"(a\ld[SD])", "a", 1.3f, false, ""},
        {"a[lld][LD]", "a[LD]", 1.7f, false, ""}, {R"(a\sd)", "a", 0.5f, false, ""},
        {R"(a\s b\s)", "a b", 1, true, ""},       {R"(a\std\y)", R"(a\std\y)", 1, false, ""},
        {R"(a\aa\ad)", "a", 1, false, "\\aa"},
    };
    // The copy is deliberate, because the three extractors work on the same string in turn and the
    // remainder is compared only after the last. With \ld[SD] the first tag sets 1.3 and both
    // vanish; \std is a standing command, so its \s must not count as a shake.
    for (auto [text, rest, multiplier, shakes, animation] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(General::ExtractDelayMultiplier(text), multiplier);
        EXPECT_EQ(General::ExtractInlineShake(text), shakes);
        EXPECT_EQ(General::ExtractInlineAnimation(text), animation);
        EXPECT_EQ(text, rest);
    }
}

TEST(InlineTags, StandingCommandsAreTakenOutInOrder) {
    // Slots that a command leaves out print as nothing, so \dis\h gives "dis,h,,,,,". The space
    // before each of the seven commands stays in the text.
    std::string text = R"(Hi \std\y\1\2\m2\3 \dis\g\j \dis\h \swap\y\s\0\4 \exp\y\5\6 \slideout\y\r \sb\hide!)";
    std::vector<std::string> records;
    for (auto record : Basic::ParseInlineInfo(text)) {
        records.push_back(fmt::format("{},{},{},{},{},{},{}", record["command"], record["id0"], record["id1"],
                                      record["body"], record["face"], record["position"], record["head"]));
    }
    EXPECT_THAT(records, testing::ElementsAre("std,y,,1,2,m2,3", "dis,g,j,,,,", "dis,h,,,,,", "swap,y,s,0,4,,",
                                              "exp,y,,5,6,,", "slideout,y,,,,r,", "sb,hide,,,,,"));
    EXPECT_EQ(text, "Hi       !");
}

TEST(InlineTags, TheLastRatingCounts) {
    // A later rating replaces an earlier one, but an empty one does not, so 3 survives in the
    // third text. Tags without a usable number give no rating and are still removed.
    std::string rated = "a[p:5]b[P:8]", garbled = "a[p:x]", emptied = "c[p:3]d[p:]", empty = "e[p:]";
    EXPECT_EQ(Basic::ParseInlineRating(rated), 8);
    EXPECT_EQ(Basic::ParseInlineRating(garbled), std::nullopt);
    EXPECT_EQ(Basic::ParseInlineRating(emptied), 3);
    EXPECT_EQ(Basic::ParseInlineRating(empty), std::nullopt);
    EXPECT_EQ(rated + garbled + emptied + empty, "abacde");
}

// A name that joins twice is listed once, and one that leaves takes its comma along, whether it
// stood first or last.
TEST(ChatroomTitle, FollowsWhoIsThere) {
    EXPECT_EQ(Messenger::TitleAfter("", "Drav", true), "Drav");
    EXPECT_EQ(Messenger::TitleAfter("Drav, Corvin", "Drav", true), "Drav, Corvin");
    EXPECT_EQ(Messenger::TitleAfter("Drav, Corvin", "Drav", false), "Corvin");
    EXPECT_EQ(Messenger::TitleAfter("Drav, Corvin", "Corvin", false), "Drav");
}

}  // namespace
}  // namespace Nimbra::Chat::Command
