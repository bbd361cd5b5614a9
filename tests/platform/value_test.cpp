/*
 * Pins the text that a failing assertion prints for a Value, by comparing what the test
 * framework's printer gives with a literal for each row.
 */
#include "platform/cloud/value.h"

#include <gtest/gtest.h>

namespace Nimbra::Platform::Cloud {
namespace {

TEST(Value, AFailingTestShowsItAsTheJourneysWriteIt) {
    // The sets are given out of order: {10, 9} must print as {9,10}, by number and not as text.
    const std::pair<Value, const char*> cases[] = {
        {Value(), "null"},
        {Value(-5), "-5"},
        {Value::Number("05"), "05"},
        {Value("1234"), "\"1234\""},
        {Value(true), "true"},
        {Value::ListOf(std::vector{2, 0}), "[2,0]"},
        {Value::StringSet({"b", "a"}), "{a,b}"},
        {Value::NumberSet({10, 9}), "{9,10}"},
        {Value::Map({{"Name", "Ara"}, {"Seen", Value::List({true, Value()})}}), "{Name: \"Ara\", Seen: [true,null]}"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(testing::PrintToString(value), shown);
}

}  // namespace
}  // namespace Nimbra::Platform::Cloud
