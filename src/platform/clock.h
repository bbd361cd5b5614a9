#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace Nimbra::Platform {

/// The one source of time: the system's, or a virtual one that moves only when told to. Thread-safe.
class Clock {
public:
    static DateTime UtcNow();
    /// The time in the device's zone.
    static DateTime LocalNow();
    /// Seconds since the program started; never goes back.
    static double Monotonic();

    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
    /// The device's zone, such as "Europe/Madrid". The TZ variable overrides the system's.
    static std::string LocalZone();
    /// The standard (winter) name of the device's zone in a language such as "ko-KR": "Korean Standard Time" in
    /// "en-US". A zone without a name of its own gives its offset, as "GMT+09:00".
    static std::string LocalZoneName(std::string_view language);
    /// How far the device's zone is ahead of UTC at that moment.
    static TimeSpan LocalOffset(DateTime utc);
    /// The same for a named zone; nothing for an unknown name.
    static std::optional<TimeSpan> ZoneOffset(std::string_view zone, DateTime utc);

    /// Stops the clock at `utc`. From then on only Advance moves it.
    static void UseVirtual(DateTime utc);
    static bool IsVirtual();
    /// Moves the virtual date and the monotonic time together.
    static void Advance(TimeSpan span);
};

}  // namespace Nimbra::Platform
