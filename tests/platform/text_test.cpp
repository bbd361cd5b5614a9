/*
 * Pins down how text is formatted, measured, compared and parsed, along with regular expressions,
 * JSON and the ordered map. Strings are UTF-8 throughout, yet positions and lengths count UTF-16
 * units. Malformed input is answered with no value, with false, or with the text left as it stood,
 * and not with an exception. Several tests run over a table and print the input that failed.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/date_time.h"
#include "platform/json.h"
#include "platform/ordered_map.h"
#include "platform/regex.h"

namespace Nimbra::Platform {
namespace {

using testing::ElementsAre;

TEST(Text, FormatFillsItemsAndShowsAnythingElseAsWritten) {
    // F0 turns 2.5 into 3, so a half does not go to the even digit, and -0.001 loses its sign once
    // rounded to 0.00. An unset optional fills its item with nothing. In the last case the
    // argument is itself "{0}" and is put in as it is, not filled a second time.
    const std::pair<std::string, const char*> cases[] = {
        {Text::Format("{1} {0} {1}", "a", 2), "2 a 2"},
        {Text::Format("{0:D2}:{1:00} {2:D3}", 7, 5, -4), "07:05 -004"},
        {Text::Format("{0:N0} {0:#,##0.0#} {1:X2}", 1234567, 10), "1,234,567 1,234,567.0 0A"},
        {Text::Format("{0:F0} {1:F2} {2:0.##} {3:P0} {4}", 2.5, -0.001, 0.5, 0.3f, 0.1f), "3 0.00 0.5 30% 0.1"},
        {Text::Format("{0:<s>0</s>} {1:D2} {2:00}", 20, INT64_MAX, 0), "<s>20</s> 9223372036854775807 00"},
        {Text::Format("[{0,3}|{0,-3}]", "한"), "[  한|한  ]"},
        {Text::Format("{0} {1}{2}", true, std::optional<int>(), DayOfWeek::Monday), "True 1"},
        {Text::Format("{0:HH:mm}", DateTime(2030, 3, 1, 9, 5)), "09:05"},
        {Text::Format("{{0}} {{{0}}}", 1), "{0} {1}"},
        {Text::Format("{ } {x} {3} {0,99999999} {a{0} {", "{0}"), "{ } {x} {3} {0,99999999} {a{0} {"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, PercentagesAreWrittenInTheLanguagesOwnForm) {
    // Spanish puts a no-break space before the sign, and a language tag that cannot be used still
    // gives a plain percentage.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.3, "en-US", "30%"}, {0.3, "es-ES", "30\u00A0%"},    {0.3, "ko-KR", "30%"},
        {0.3, "zh-TW", "30%"}, {0.999, "es-ES", "100\u00A0%"}, {0.05, "xx-not-a-language!", "5%"},
    };
    for (const auto& [share, language, expected] : cases)
        EXPECT_EQ(Text::Percent(share, language), expected) << language;
}

TEST(Text, PositionsCountUtf16Units) {
    // The a is unit 0, the emoji takes units 1 and 2, the syllable is 3 and b is 4.
    const std::string text = "a😀한b";
    EXPECT_EQ(Text::Length(text), 5);
    EXPECT_EQ(Text::IndexOf(text, "b"), 4);
    EXPECT_EQ(Text::Substring(text, 1, 3), "😀한");
    // Two units end in the middle of the emoji, and the half is dropped rather than returned as
    // broken text.
    EXPECT_EQ(Text::Substring(text, 0, 2), "a");
    EXPECT_EQ(Text::Substring(text, 9, 2), "");
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16(text + "\xFF")), text + "\uFFFD");
}

TEST(Text, TrimmingCaseAndOrderKnowUnicode) {
    EXPECT_EQ(Text::Trim("\u3000\t안녕 \u00A0\r\n"), "안녕");
    EXPECT_EQ(Text::Trim("「\"a\"」", "「」\""), "a");
    EXPECT_TRUE(Text::EqualsIgnoreCase("ÑANDÚ", "ñandú"));
    // Compare orders as a dictionary does, while the ordinal order goes by code, where a (0x61)
    // comes after B (0x42).
    EXPECT_LT(Text::Compare("a", "B"), 0);
    EXPECT_GT(Text::CompareOrdinal("a", "B"), 0);
    EXPECT_THAT(Text::Split(",a,,", ','), ElementsAre("", "a", "", ""));
    EXPECT_EQ(Text::Replace("aaa", "", "b"), "aaa");
}

TEST(Text, LowersToSaysWhatComparingTheLoweredTextSays) {
    const std::pair<std::string, std::string> cases[] = {
        {"DAY_3_Room", "day_3_room"},
        {"day_3_room", "day_3_room"},
        {"DAY_3", "day_3_room"},
        {"DAY_3_ROOM", "day_3"},
        {"ÑANDÚ", "ñandú"},
        {"ÑANDÚ", "ÑANDÚ"},
        {"İ", "i"},
        {"a\xFF", "a\uFFFD"},
        {"a\xFF", "a\xFF"},
        {"", ""},
        {"A", ""},
        {"", "a"},
    };
    for (const auto& [text, lowered] : cases) {
        // ToLower is the measure here, so the table needs no expected results. The two fixed
        // checks after the loop make sure that both outcomes really occur.
        EXPECT_EQ(Text::LowersTo(text, lowered), Text::ToLower(text) == lowered) << text << " / " << lowered;
    }
    EXPECT_TRUE(Text::LowersTo("ÑANDÚ", "ñandú"));
    EXPECT_FALSE(Text::LowersTo("DAY_3", "day_3_room"));
}

TEST(Text, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseFloat("-.5"), -0.5f);
    // The last number is one more than an int can hold.
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"})
        EXPECT_EQ(Text::ParseInt(text), std::nullopt) << text;
    for (const char* text : {"nan", "inf", "1e99"}) EXPECT_EQ(Text::ParseFloat(text), std::nullopt) << text;
}

TEST(Regex, ReplacesSplitsAndBearsBadInput) {
    // The first match gives group 2, a dollar sign and group 1: "1$이름". In the second, group 2
    // took no part and adds nothing, which leaves "$b".
    EXPECT_EQ(Regex(R"((\w+)=(\d)?)").Replace("이름=1 b=", "${2}$$$1"), "1$이름 $b");
    // An empty pattern matches before, between and after the two syllables, and never inside the
    // bytes of one.
    EXPECT_EQ(Regex("").Replace("한글", "-"), "-한-글-");
    EXPECT_THAT(Regex("(,) ").Split("a, b"), ElementsAre("a", ",", "b"));
    EXPECT_TRUE(Regex("^" + Regex::Escape("a.b[$]") + "$").IsMatch("a.b[$]"));
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_TRUE(
        Regex("b").IsMatch("\xFF"
                           "b"));
    EXPECT_FALSE(Regex("(").IsMatch("("));
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    EXPECT_EQ(JsonText(*ParseJson(R"({"b": [1], "a": null})")), R"({"b":[1],"a":null})");
    EXPECT_FALSE(ParseJson("<html>"));
    // Well formed but 100,000 levels deep: it has to be refused before the nesting uses up the
    // stack.
    EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasing) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // Erased and added again, c moves to the end, whereas a new value for a leaves it in its
    // place.
    map.erase("c");
    map["c"] = 4;
    map["a"] = 5;
    EXPECT_THAT(map.Keys(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(map.Values(), ElementsAre(5, 3, 4));
    EXPECT_EQ(map.at("b"), 3);
}

}  // namespace
}  // namespace Nimbra::Platform
