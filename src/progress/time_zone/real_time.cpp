#include "progress/time_zone/real_time.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/date_time.h"
#include "progress/cloud/manager.h"

namespace Nimbra::TimeZone {

namespace {

using Cloud::Manager;
using Platform::Clock;
using Platform::DateTime;
using Platform::TimeSpan;

constexpr char kStoredFormat[] = "yyyy-MM-dd HH:mm:ss";

}  // namespace

DateTime RealTime::GetUtcNow(bool skipTime) {
    return Clock::UtcNow().AddMinutes(skipTime ? Manager::GetMinutesSkipped() : 0);
}

std::string RealTime::GetUtcNowString(bool skipTime) { return ParseDateToString(GetUtcNow(skipTime)); }

DateTime RealTime::ParseStringToDate(const std::string& text) {
    if (const auto stored = DateTime::ParseExact(text, kStoredFormat)) return *stored;
    return DateTime::Parse(text).value_or(Clock::UtcNow());
}

std::string RealTime::ParseDateToString(DateTime date) { return date.Format(kStoredFormat); }

std::int64_t RealTime::ConvertUtcDateToUtcTimestamp(DateTime utc) {
    return (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

std::int64_t RealTime::ConvertLocalDateTimeToLocalTimestamp(DateTime local) {
    return ConvertUtcDateToUtcTimestamp(local);
}

DateTime RealTime::ConvertUtcTimestampToUtcDateTime(double seconds) {
    const double whole = std::trunc(seconds);
    return DateTime::FromUnixSeconds(std::llround(whole)).AddMilliseconds(std::round((seconds - whole) * 1000));
}

DateTime RealTime::ConvertLocalTimestampToLocalDateTime(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

}  // namespace Nimbra::TimeZone
