/*
 * Draws a twelve-hour clock from the game's local time every three seconds and rests in between.
 * `updateTime` is the moment of the next drawing.
 */
#include "interface/layout/time_container.h"

#include "interface/sprite_control/general.h"
#include "progress/time_zone/tracker.h"

namespace Nimbra::Layout {

void TimeContainer::Update() {
    using SpriteControl::General;
    // Woken too early, it rests only for what is left: at 7 with a drawing due at 9, for 2
    // seconds.
    if (Platform::Frame::Time() < updateTime) return RestFor(updateTime - Platform::Frame::Time());
    updateTime = Platform::Frame::Time() + delayTime;
    RestFor(delayTime);
    const auto now = TimeZone::Tracker::GetLocalGameTime(true);
    // 17 becomes 5, while 0 and 12 stay, so half past midnight reads 00:30.
    const int hour = now.Hour() > 12 ? now.Hour() - 12 : now.Hour();
    HourDigit2.SetSprite(General::GetDigitSprite(hour / 10));
    HourDigit1.SetSprite(General::GetDigitSprite(hour % 10));
    MinuteDigit2.SetSprite(General::GetDigitSprite(now.Minute() / 10));
    MinuteDigit1.SetSprite(General::GetDigitSprite(now.Minute() % 10));
    MeridiemImage.SetSprite(General::DetermineMeridiemSprite(now.Hour()));
}

}  // namespace Nimbra::Layout

NIMBRA_COMPONENT(Nimbra::Layout::TimeContainer)
