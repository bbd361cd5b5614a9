/*
 * Declares a clock of four digit pictures and a meridiem picture, drawn at Start and refreshed by
 * Update.
 */
#pragma once

#include "platform/engine.h"

namespace Nimbra::Layout {

/// Shows the game's local time. In QML: `StatusClock`.
class TimeContainer : public Platform::Component {
public:
    void Start() override { Update(); }
    void Update() override;

private:
    // In seconds; a new minute may show this much late.
    static constexpr double delayTime = 3;

    // In each pair Digit2 holds the tens and Digit1 the units.
    Platform::Image HourDigit2{this, "HourDigit2"};
    Platform::Image HourDigit1{this, "HourDigit1"};
    Platform::Image MinuteDigit2{this, "MinuteDigit2"};
    Platform::Image MinuteDigit1{this, "MinuteDigit1"};
    Platform::Image MeridiemImage{this, "MeridiemImage"};
    // Zero lets the first Update draw at once.
    double updateTime = 0;
};

}  // namespace Nimbra::Layout
