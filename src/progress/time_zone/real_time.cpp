/*
 * Supplies the game's UTC clock and converts dates to and from stored text and Unix seconds. Text
 * goes through a quick fixed-place reader first and the general parser second. The local variants
 * apply no zone offset; Tracker adds or subtracts that.
 */
#include "progress/time_zone/real_time.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/date_time.h"
#include "progress/cloud/manager.h"

namespace Nimbra::TimeZone {

namespace {

using Cloud::Manager;
using Platform::Clock;
using Platform::DateTime;
using Platform::TimeSpan;

// This format, the shape below and the offsets in ReadStored describe one layout and must change
// together.
constexpr char kStoredFormat[] = "yyyy-MM-dd HH:mm:ss";
/// Where the stored form has its digits (0) and its separators.
constexpr std::string_view kStoredShape = "0000-00-00 00:00:00";

/// The stored form read by its fixed places, as reading it by its pattern would: opening the Messages list reads the
/// lines of every thread, so each reading counts.
std::optional<DateTime> ReadStored(std::string_view text) {
    if (text.size() != kStoredShape.size()) return std::nullopt;
    // Once this loop passes, each place read below holds a digit, so the subtraction of '0' gives
    // 0 to 9. Ranges are not tested here: a month of 13 still reaches FromParts.
    for (size_t at = 0; at < text.size(); ++at) {
        const bool digit = text[at] >= '0' && text[at] <= '9';
        if (kStoredShape[at] == '0' ? !digit : text[at] != kStoredShape[at]) return std::nullopt;
    }
    const auto number = [text](size_t at, size_t width) {
        int value = 0;
        for (const char digit : text.substr(at, width)) value = value * 10 + (digit - '0');
        return value;
    };
    // In "2024-03-05 07:08:09" the month is the two digits at place 5, giving 3, and the hour
    // those at 11, giving 7.
    return DateTime::FromParts(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
}

}  // namespace

DateTime RealTime::GetUtcNow(bool skipTime) {
    return Clock::UtcNow().AddMinutes(skipTime ? Manager::GetMinutesSkipped() : 0);
}

std::string RealTime::GetUtcNowString(bool skipTime) { return ParseDateToString(GetUtcNow(skipTime)); }

DateTime RealTime::ParseStringToDate(const std::string& text) {
    if (const auto stored = ReadStored(text)) return *stored;
    return DateTime::Parse(text).value_or(Clock::UtcNow());
}

std::string RealTime::ParseDateToString(DateTime date) { return date.Format(kStoredFormat); }

std::int64_t RealTime::ConvertUtcDateToUtcTimestamp(DateTime utc) {
    return (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

// Counts the local reading as if it were UTC: 09:00 on 1 January 1970 gives 32400 in any zone.
// ConvertLocalTimestampToLocalDateTime turns it back the same way.
std::int64_t RealTime::ConvertLocalDateTimeToLocalTimestamp(DateTime local) {
    return ConvertUtcDateToUtcTimestamp(local);
}

DateTime RealTime::ConvertUtcTimestampToUtcDateTime(double seconds) {
    // Splitting off the whole seconds leaves only the fraction to round: 12.3456 becomes 12
    // seconds and 346 milliseconds. Truncation gives both parts the same sign, so -1.25 becomes -1
    // second and -250 milliseconds.
    const double whole = std::trunc(seconds);
    return DateTime::FromUnixSeconds(std::llround(whole)).AddMilliseconds(std::round((seconds - whole) * 1000));
}

DateTime RealTime::ConvertLocalTimestampToLocalDateTime(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

}  // namespace Nimbra::TimeZone
