/*
 * Writes dates and time spans by a pattern and reads dates back. EachToken splits a pattern into
 * runs of field letters and literal text; formatting appends the text of each token, while
 * ParseExact takes each token off the front of the input. Both use the same tokens and name
 * tables, which is what lets one read what the other wrote. Parse needs no pattern: it matches one
 * regular expression that covers several common layouts.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "platform/date_time.h"
#include "platform/regex.h"
#include "platform/text.h"

namespace Nimbra::Platform {
namespace {

// The position in these tables is the value: month less one, DayOfWeek, and hour divided by 12.
// Reordering them breaks both writing and reading.
constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> kHalves{"AM", "PM"};
// A tick is 100 ns, so seven digits make up a whole second of ticks.
constexpr size_t kFractionDigits = 7;

/// A run of one field letter, or literal text when `letter` is 0.
struct Token {
    char letter = 0;
    size_t count = 0;
    std::string_view literal;

    /// The names that the field is written with; empty for a number.
    std::span<const std::string_view> Names() const {
        if (letter == 't') return kHalves;
        if (letter == 'M' && count >= 3) return kMonths;
        if (letter == 'd' && count >= 3) return kWeekdays;
        return {};
    }

    // "MMM" gives "Jan" and "MMMM" gives "January". A single "t" gives "A" or "P".
    std::string_view Shortened(std::string_view name) const { return count >= 4 ? name : name.substr(0, count); }
};

/// Calls `visit` with each token of the pattern in turn. Dates are read and written often, a list's worth at a time,
/// so the pattern is walked in place and nothing is allocated for it.
template <typename Visit>
void EachToken(std::string_view pattern, Visit&& visit) {
    while (!pattern.empty()) {
        size_t used = 1;
        // A backslash that ends the pattern has nothing to escape and falls through to the last
        // branch as a literal.
        if (pattern[0] == '\\' && pattern.size() > 1) {
            used = 2;
            visit(Token{.literal = pattern.substr(1, 1)});
        } else if (pattern[0] == '\'') {
            // Without a closing quote the literal runs to the end of the pattern, and the minimum
            // below keeps the step from going past it. For 'at' the literal is 2 characters and
            // the step 4.
            const Token quoted{.literal = pattern.substr(1, pattern.find('\'', 1) - 1)};
            used = std::min(quoted.literal.size() + 2, pattern.size());
            visit(quoted);
        } else if (Text::Contains("yMdHhmsft", pattern.substr(0, 1))) {
            // The length of the run selects the form of the field, so "yyyy-MM" gives a run of 4,
            // a literal "-" and a run of 2.
            used = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
            visit(Token{pattern[0], used});
        } else {
            visit(Token{.literal = pattern.substr(0, 1)});
        }
        pattern.remove_prefix(used);
    }
}

std::string Fraction(int64_t ticks, size_t digits) {
    // Padding to seven digits first keeps leading zeros: 230000 ticks become "0230000", and three
    // digits of that are "023". Further digits are cut off, not rounded.
    return fmt::format("{:07}", ticks % TimeSpan::TicksPerSecond).substr(0, digits);
}

int FractionTicks(std::string_view digits) {
    // Digits are padded on the right because they are a fraction: "5" becomes 5000000 ticks, half
    // a second. Digits beyond the seventh are dropped.
    return Text::ParseInt(Text::PadRight(digits.substr(0, kFractionDigits), kFractionDigits, '0')).value_or(0);
}

// The width is a minimum, so a longer number is written in full.
std::string Padded(int number, size_t width) { return fmt::format("{:0{}}", number, width); }

std::string FormatField(DateTime time, const Token& token) {
    const bool named = !token.Names().empty();
    const auto name = [&](int index) { return std::string(token.Shortened(token.Names()[index])); };
    switch (token.letter) {
        case 'y':
            return Padded(token.count <= 2 ? time.Year() % 100 : time.Year(), token.count);
        case 'M':
            return named ? name(time.Month() - 1) : Padded(time.Month(), token.count);
        case 'd':
            return named ? name(static_cast<int>(time.DayOfWeek())) : Padded(time.Day(), token.count);
        case 'H':
            return Padded(time.Hour(), token.count);
        case 'h':
            // Turns 0 to 23 into 12, 1 to 11 and 12 again: hour 0 gives 12, hour 12 gives 12 and
            // hour 13 gives 1.
            return Padded((time.Hour() + 11) % 12 + 1, token.count);
        case 'm':
            return Padded(time.Minute(), token.count);
        case 's':
            return Padded(time.Second(), token.count);
        case 'f':
            return Fraction(time.Ticks(), token.count);
        case 't':
            return name(time.Hour() / 12);
        default:
            return std::string(token.literal);
    }
}

std::string FormatField(TimeSpan span, const Token& token) {
    switch (token.letter) {
        case 'd':
            return Padded(span.Days(), token.count);
        case 'h':
            return Padded(span.Hours(), token.count);
        case 'm':
            return Padded(span.Minutes(), token.count);
        case 's':
            return Padded(span.Seconds(), token.count);
        case 'f':
            return Fraction(span.Ticks(), token.count);
        default:
            // A span has no year, month or half of the day, so such letters are written as they
            // stand. For literal text the count is 0 and nothing is appended.
            return std::string(token.literal).append(token.count, token.letter);
    }
}

template <typename Time>
std::string FormatFields(Time time, std::string_view pattern) {
    std::string text;
    EachToken(pattern, [&](const Token& token) { text += FormatField(time, token); });
    return text;
}

/// Takes one field off the front of `text`. A name gives its position, counted from 1.
std::optional<int> TakeField(std::string_view& text, const Token& token) {
    const auto names = token.Names();
    for (size_t index = 0; index < names.size(); ++index) {
        // The input is compared with the name in the length that formatting would write, ignoring
        // case.
        const std::string_view name = token.Shortened(names[index]);
        if (!Text::StartsWithIgnoreCase(text, name)) continue;
        text.remove_prefix(name.size());
        return static_cast<int>(index) + 1;
    }
    // A single letter accepts one or two digits, as "d" writes both 5 and 15. Longer runs, and
    // fractions of any length, need exactly their own count.
    const size_t widest = token.count == 1 && token.letter != 'f' ? 2 : token.count;
    const std::string_view digits = text.substr(0, std::min(text.find_first_not_of("0123456789"), widest));
    // A field written by name does not accept a number instead, and "MM" refuses a lone "5".
    if (!names.empty() || digits.size() < token.count) return std::nullopt;
    text.remove_prefix(digits.size());
    if (token.letter == 'f') return FractionTicks(digits);
    // Digits only, and few of them: read as they stand.
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 is taken as already
// counted over 24 hours.
int HourOfDay(int hour, bool isAfternoon) { return hour > 12 ? hour : hour % 12 + (isAfternoon ? 12 : 0); }

}  // namespace

std::string DateTime::Format(std::string_view pattern) const { return FormatFields(*this, pattern); }
std::string DateTime::ToString() const { return Format("yyyy-MM-dd HH:mm:ss"); }

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    constexpr int kLastTwoDigitYear = 49;
    // Each field by its letter; the date is the first of January of year 1 until the text says otherwise.
    std::array<int, 128> fields{};
    // The array is indexed by the letter's character code. Fields that the pattern lacks keep
    // these values, and a field that occurs twice keeps the last one read.
    fields['y'] = fields['M'] = fields['d'] = 1;
    bool twelveHours = false, failed = false;
    EachToken(pattern, [&](const Token& token) {
        // EachToken cannot be stopped early, so after a failure the remaining tokens do nothing.
        if (failed) return;
        if (token.letter == 0) {
            if (!text.starts_with(token.literal)) {
                failed = true;
                return;
            }
            text.remove_prefix(token.literal.size());
            return;
        }
        std::optional<int> value = TakeField(text, token);
        // HourOfDay would let 13 through, so a 12-hour field is checked here.
        if (!value || (token.letter == 'h' && *value > 12)) {
            failed = true;
            return;
        }
        // Two digits up to 49 belong to the 2000s and the rest to the 1900s: 49 gives 2049 and 50
        // gives 1950.
        if (token.letter == 'y' && token.count <= 2) *value += *value > kLastTwoDigitYear ? 1900 : 2000;
        if (token.letter == 'h') twelveHours = true;
        // The name of a weekday is read past but not compared with the date. Storing it would
        // overwrite the day of the month.
        if (token.letter != 'd' || token.Names().empty()) fields[static_cast<unsigned char>(token.letter)] = *value;
    });
    if (failed) return std::nullopt;
    // Without an AM or PM field the 12-hour clock counts as morning. If the pattern has both "h"
    // and "H", "h" decides.
    const int hour = twelveHours ? HourOfDay(fields['h'], fields['t'] == 2) : fields['H'];
    const auto time = FromParts(fields['y'], fields['M'], fields['d'], hour, fields['m'], fields['s']);
    // Text left over after the last token makes the whole input fail.
    if (!time || !text.empty()) return std::nullopt;
    return time->AddTicks(fields['f']);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The members number the capturing groups of the expression below from left to right; adding a
    // group there shifts all that follow.
    enum Group { First = 1, Second, Third, Hours, Minutes, Seconds, Digits, Half, Sign, ZoneHours, ZoneMinutes };
    // Static, so the expression is built once and used by every later call.
    static const Regex form(R"(^\s*([0-9]{1,4})[-/.] ?([0-9]{1,2})[-/.] ?([0-9]{1,4})\.?)"
                            R"((?:(?:T|\s+)([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\.([0-9]+))?)?\s*(AM|PM)?)"
                            R"(\s*(?:Z|([-+])([0-9]{1,2}):?([0-9]{2})?)?)?\s*$)",
                            Regex::IgnoreCase);
    const auto match = form.Match(text);
    if (!match) return std::nullopt;
    const Regex::Result& parts = *match;
    const auto number = [&](Group group) { return Text::ParseInt(parts[group]).value_or(0); };

    // More than two digits in front can only be a year: "2024-03-05" is read year first,
    // "3/5/2024" as the fifth of March.
    const bool isYearFirst = parts[First].size() > 2;
    const int hour =
        parts[Half].empty() ? number(Hours) : HourOfDay(number(Hours), Text::EqualsIgnoreCase(parts[Half], "PM"));
    const auto time = FromParts(number(isYearFirst ? First : Third), number(isYearFirst ? Second : First),
                                number(isYearFirst ? Third : Second), hour, number(Minutes), number(Seconds));
    if (!time) return std::nullopt;
    const TimeSpan zone(number(ZoneHours), number(ZoneMinutes), 0);
    // The offset is how far local time is ahead of UTC, so a plus sign subtracts it: 10:00+02:00
    // gives 08:00. With "Z" or no zone it is zero.
    return time->AddTicks(FractionTicks(parts[Digits])) + (parts[Sign] == "-" ? zone : -zone);
}

// The fields are taken from Duration(), and ToString writes the minus sign itself.
std::string TimeSpan::Format(std::string_view pattern) const { return FormatFields(Duration(), pattern); }

std::string TimeSpan::ToString() const {
    // Days and the fraction appear only when they are not zero: minus 90 seconds gives
    // "-00:01:30", and a day and two hours "1.02:00:00".
    return fmt::format("{}{}{}{}", ticks < 0 ? "-" : "", Days() != 0 ? Format("d.") : "", Format("hh:mm:ss"),
                       ticks % TicksPerSecond != 0 ? Format(".fffffff") : "");
}

}  // namespace Nimbra::Platform
