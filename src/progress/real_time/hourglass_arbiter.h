#pragma once

#include "platform/date_time.h"

namespace Nimbra::RealTime {

/// Now and then gives the player an hourglass, the more likely the longer the last check lies back.
class HourglassArbiter {
public:
    static void UpdateHourglassTracking();
    static void CheckTimeElapsed();
    static void SaveNewTime();
    /// The chance of a gift is one in this number; 0 means never.
    static int GiftOdds(Platform::TimeSpan elapsed);
};

}  // namespace Nimbra::RealTime
