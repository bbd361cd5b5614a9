#pragma once

#include <optional>
#include <string>

#include "platform/date_time.h"

namespace Nimbra::TimeZone {

/// The game's local time: the game clock plus a zone offset that the first successful read fixes for the process.
/// That is the player's zone once signed in, the device's before.
class Tracker {
public:
    static Platform::DateTime GetUtcGameTime(bool skipTime = true);
    static std::string GetUtcGameTimeString(bool skipTime = true);
    /// Always includes the skipped minutes.
    static Platform::DateTime GetLocalGameTime(bool skipTime = true);
    static Platform::DateTime ConvertUtcToLocalTime(const std::string& utcText);
    static Platform::DateTime ConvertUtcToLocalGameTime(const std::string& utcText);
    static Platform::DateTime ConvertLocalToUtcTime(Platform::DateTime local);
    /// Seconds since midnight.
    static int ConvertUtcSeconds(Platform::DateTime date);

    /// A bare number means hours.
    static std::string FormatTimeZoneToStandard(const std::string& zone);
    static std::optional<Platform::TimeSpan> ParseZone(const std::string& zone);
    /// The device's offset now, as [-]hh:mm:ss.
    static std::string GetTimeZoneOffset();
    static std::string GetNiceTimeZoneDisplay();
    static void TrySetTimeZoneOffset();
};

}  // namespace Nimbra::TimeZone
