#pragma once

#include "platform/engine.h"

namespace Nimbra::Event {
class CloudEvent;
}

namespace Nimbra::ChatroomList::Component {

/// Ends a finished day's list: for a price, the next day starts now instead of at midnight.
class UnlockNextDayItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "Timeline/UnlockNextDayItem";

    void Awake() override;

    /// The price before any discount.
    static int CalcCost();
    static int GetSkipDayCost();
    /// The rooms that the purchase opens, in the other story and in the Ivrel after story.
    static int GetRemainingChatroomSkipdayCost();
    static int GetRemainingChatroomSkipDayCount();
    /// The running skip-day discount that names the current story, whose notice and sale price the item shows
    /// whatever its rate takes off; null when there is none.
    static std::shared_ptr<Event::CloudEvent> SaleEvent();

private:
    static void OriginalUnlockAction(int hgNeeded);
    static void DiscountEventDiscountAction(const Event::CloudEvent& eventInfo, int hgNeeded, int originCost);
    static void UnlockNextDay(int hgNeeded, const Platform::Action& successAction);

    Platform::Button unlockButton{this, "unlockButton"};
    Platform::Label DiscountEventNoticeComp{this, "DiscountEventNoticeComp"};
};

}  // namespace Nimbra::ChatroomList::Component
