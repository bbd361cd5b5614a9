#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "platform/date_time.h"

namespace Nimbra::TimeZone {

/// The game clock in UTC: the device's time plus the minutes skipped in the current slot.
/// Stored time text is "yyyy-MM-dd HH:mm:ss".
class RealTime {
public:
    static Platform::DateTime GetUtcNow(bool skipTime = true);
    static std::string GetUtcNowString(bool skipTime = true);
    /// A text that is no date reads as the device's UTC time now.
    static Platform::DateTime ParseStringToDate(const std::string& text);
    static std::string ParseDateToString(Platform::DateTime date);
    static std::int64_t ConvertUtcDateToUtcTimestamp(Platform::DateTime utc);
    static std::int64_t ConvertLocalDateTimeToLocalTimestamp(Platform::DateTime local);
    /// Rounds to the millisecond.
    static Platform::DateTime ConvertUtcTimestampToUtcDateTime(double seconds);
    static Platform::DateTime ConvertLocalTimestampToLocalDateTime(std::int64_t seconds);
};

}  // namespace Nimbra::TimeZone
