/*
 * Prices and sells the early start of the next day at the end of a day's list. On waking, the item
 * works out the undiscounted price, looks for a running sale that names the current story, and
 * binds its button to the plain popup or to the sale popup. Both popups lead into one purchase
 * chain, in which each step starts the next through a callback: check the balance, unlock the day,
 * spend, store, refresh the scene. The price is captured when the button is bound, so the amount
 * shown is also the amount charged.
 */
#include "timeline/chatroom_list/component/unlock_next_day_item.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/day_list/day.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "game_flow/cloud/member_profile_system.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/npc_profile.h"
#include "game_flow/control/special.h"
#include "interface/control/user_interface.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/day_list/list_resolver.h"
#include "web_service/client/reply.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::ChatroomList::Component {
namespace {

namespace COST = Constants::HOURGLASS_COST::CHAT;
namespace Reply = WebService::Reply;
using Cloud::Manager;
using Control::Special;
using Control::UserInterface;
using Event::EventManager;
using Localization::Translation;
using Platform::Action;

// The position of a code in kStoryKinds is the key into STORY_MAP: "cs" is 0, "ds" is 1 and "as"
// is 2, so the order of that list matters. An unlisted code gives a negative index and is skipped
// before the lookup, because at() throws on a key that it lacks. One matching story is enough, and
// an empty list names none.
bool NamesCurrentStory(const Event::CloudEvent& event) {
    static const Constants::TextList kStoryKinds{"cs", "ds", "as"};
    return std::ranges::any_of(Reply::Parse(event.Parameter("storys")), [](const Platform::Json& kind) {
        const int story = kStoryKinds.IndexOf(Reply::TextOf(kind));
        return story >= 0 && Constants::ROUTES::STORY_MAP.at(story).Contains(Manager::GetCurrentRoute());
    });
}

// Counts the rooms between the current section and the end of the next day. If today's last
// section is 12, the next day adds 5 rooms and the current section is 10, the result is 12 + 5 -
// 10 = 7.
int RoomsOpenedUpTo(int lastSectionOfToday) {
    const int nextDayRooms = static_cast<int>(ListResolver::GetSkipDayNextDayTargetChatrooms().size());
    return lastSectionOfToday + nextDayRooms - Cloud::SubManager::MemberProfileSystem::CurrentSection();
}

}  // namespace

std::shared_ptr<Event::CloudEvent> UnlockNextDayItem::SaleEvent() {
    constexpr auto kDiscount = Constants::EVENT::CODE::SKIP_DAY_DISCOUNT;
    // An event that has ended takes nothing off, and its notice would announce a sale that is over.
    if (!EventManager::IsActiveEvent(kDiscount)) return nullptr;
    const auto event = EventManager::GetCloudEventByEventCode(kDiscount);
    return NamesCurrentStory(*event) ? event : nullptr;
}

void UnlockNextDayItem::Awake() {
    const int originCost = CalcCost();
    // The discount is applied before it is known whether the event names this story, so the result
    // may be used only under isOnSale; otherwise originCost is shown and charged.
    const int hgNeeded = EventManager::ApplySkipDayDiscountEvent(originCost);
    const auto event = SaleEvent();
    const bool isOnSale = event != nullptr;

    Self().Set("price", isOnSale ? hgNeeded : originCost);
    DiscountEventNoticeComp.SetActive(isOnSale);
    if (isOnSale) {
        DiscountEventNoticeComp.SetText(
            Translation::GetFormat("event.discount_skip_day", event->GetEventDiscountPercentage()));
        // The shared pointer is captured by value, so the event stays alive for as long as the
        // button holds this action.
        unlockButton.SetAction([=] { DiscountEventDiscountAction(*event, hgNeeded, originCost); });
    } else {
        unlockButton.SetAction([=] { OriginalUnlockAction(originCost); });
    }
}

// The first two stories are charged per room that the purchase opens, each at its own rate;
// everything else falls through to the pricing by route and day.
int UnlockNextDayItem::CalcCost() {
    if (Manager::Player->IsAnotherStory())
        return GetRemainingChatroomSkipdayCost() * COST::ANOTHER_STORY::FORCE_PARTICIPATE;
    if (Manager::Player->IsIvrelAfter())
        return GetRemainingChatroomSkipDayCount() * COST::IVREL_AFTER::FORCE_PARTICIPATE;
    return GetSkipDayCost();
}

int UnlockNextDayItem::GetSkipDayCost() {
    constexpr int kAprilFoolsRooms = 11;
    const std::string route = Manager::GetCurrentRoute();
    const auto day = DayList::ListResolver::SelectedDay();
    if (Special::IsAprilFoolsRoute(route)) {
        // Each room left of the 11 is charged, and at least one: 4 seen rooms leave 7 to pay for,
        // while 11 or more still cost the price of one.
        return std::max(kAprilFoolsRooms - ListResolver::GetSeenChatroomsNumber(day), 1) *
               COST::APRILFOOLS::FORCE_PARTICIPATE;
    }
    // This test comes before the one for day 1, so the first day of the Christmas route has the
    // general price and not the first-day price.
    if (Special::IsChristmasRoute(route) || day->Number > Constants::DAYS_LIMIT::COMMON_MAX_DAY)
        return COST::GENERAL::SKIP_DAY;
    return day->Number == 1 ? COST::ORIGINAL::SKIP_DAY_FIRST : COST::ORIGINAL::SKIP_DAY_COMMON;
}

// Takes the section of the last room in list order as the end of today; a day without rooms counts
// as section 0.
int UnlockNextDayItem::GetRemainingChatroomSkipdayCost() {
    const Chatrooms today = ListResolver::GetThisDayChatrooms();
    return RoomsOpenedUpTo(today.empty() ? 0 : today.back()->ParseSection());
}

// Unlike its neighbour, this takes the highest section wherever it stands and passes over rooms
// without one: sections 3, 5 and an empty one give 5.
int UnlockNextDayItem::GetRemainingChatroomSkipDayCount() {
    int highest = 0;
    for (const auto& room : ListResolver::GetThisDayChatrooms()) {
        if (!room->Section.empty()) highest = std::max(highest, room->ParseSection());
    }
    return RoomsOpenedUpTo(highest);
}

void UnlockNextDayItem::OriginalUnlockAction(int hgNeeded) {
    UserInterface::ShowPopup(Translation::GetFormat("chat.skip_day", hgNeeded),
                             {.okEvent = [hgNeeded] { UnlockNextDay(hgNeeded, {}); }, .buyAmount = hgNeeded});
}

void UnlockNextDayItem::DiscountEventDiscountAction(const Event::CloudEvent& eventInfo, int hgNeeded, int originCost) {
    // Handed on as the success action, so the notice is logged only after the purchase has been
    // stored, not when the popup opens or is dismissed.
    const Action log = [=] {
        Control::Loggly::LogNotice("client.discount_skip_day_price",
                                   Platform::Text::Format("origin = {0} discount = {1}", originCost, hgNeeded));
    };
    const std::string title =
        Reply::Text(Reply::Parse(eventInfo.Parameter("label")), Localization::Locality::GetLanguage());
    const std::string notice =
        Translation::GetFormat("chat.skip_day", hgNeeded) + "\n\n" + Translation::Get("chat.skip_day_event");
    UserInterface::ShowSalePricePopup(title, {}, notice, originCost, hgNeeded, [=] { UnlockNextDay(hgNeeded, log); });
}

/// The day opens in memory, is paid for, and only then is stored. A refused spend takes it back.
void UnlockNextDayItem::UnlockNextDay(int hgNeeded, const Action& successAction) {
    // The steps are defined last to first, since each captures the one that follows it; execution
    // starts at the balance check below. The scene reload ends the chain, so that the rebuilt list
    // shows the new day.
    const Action finish = [successAction] {
        Manager::FinishDayPurchase();
        Control::NPCProfile::UpdateInfo();
        successAction();
        Control::Level::ReloadChatroomListScene();
    };
    const Action store = [finish] { Manager::Player->StoreCurrentSaveState(finish); };
    const Action pay = [=] {
        Manager::ConsumeHourglasses(hgNeeded, Constants::LOGGLY::ACTION::HOURGLASS::SKIP_DAY, store,
                                    UserInterface::SoftLoadingViewOblirerate, {.buyDays = true});
    };
    Control::LoadingSteps::ShowSaving(true);
    Manager::CanConsumeHourglasses(
        hgNeeded, [pay] { Manager::UnlockNextDay(pay); }, UserInterface::SoftLoadingViewOblirerate);
}

}  // namespace Nimbra::ChatroomList::Component

NIMBRA_COMPONENT(Nimbra::ChatroomList::Component::UnlockNextDayItem)
