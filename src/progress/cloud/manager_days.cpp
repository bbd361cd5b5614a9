/*
 * Opens a bought day in the live slot and makes its payment survive a shutdown. UnlockNextDay
 * takes a snapshot and changes the slot in memory; OpenDayPayment then notes the request in the
 * stored settings, and either MarkDayAsPaid drops the snapshot or TakeBackUnpaidDay restores it.
 * The settings stay until FinishDayPurchase, so RecoverDayPurchase can finish what was cut off.
 * The rest creates scripts for newly opened rooms, holding back those behind a route checkpoint
 * until the route is set.
 */
#include "progress/cloud/manager.h"

#include <algorithm>
#include <utility>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/day_list/day.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/route.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/date_time.h"
#include "platform/json.h"
#include "platform/random.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/slot_purchase.h"
#include "progress/cloud/slot_snapshot.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/real_time/data_arbiter.h"
#include "progress/time_zone/tracker.h"
#include "web_service/native/push/scheduler.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Cloud {

namespace {

namespace Text = Platform::Text;
using ChatroomList::ChatroomPtr;
using ChatroomList::Chatrooms;
using Control::Route;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Platform::DateTime;
using Platform::StoredSettings;
using SubManager::DialogueScriptSystem;
using Threading::MainThread;
using TimeZone::Tracker;
using Notifications = Native::PushNotificationManager;
using RoomResolver = ChatroomList::ListResolver;

constexpr const char* kMarker = Constants::SETTING::PREFS::TRY_BUY_NEXT_DAY;
/// Beside the marker: the `PurchasedDays` of a slot that holds the paid day.
constexpr char kPaidDays[] = "prefs.buy_next_day_count";
/// Beside them, from before the payment is sent until the server confirms it: the id of its request and the price. A
/// purchase cut off then pays again under that id, which the server answers as it did the first time.
constexpr char kPayment[] = "prefs.buy_next_day_request";

/// A day that is open in memory and waits for its payment.
struct UnpaidDay {
    Client::SlotSnapshot before;
    Action closeOverlay;
};

// Holds a value only between opening a day and learning the fate of its payment; confirmation and
// refusal both empty it.
std::optional<UnpaidDay> unpaidDay;

bool HasLiveSlot() { return Manager::Player && Manager::Player->CurrentSaveState; }

void OpenNextDay(Client::Player& player) {
    Save::SaveState& slot = *player.CurrentSaveState;
    // Has to be read before the start time moves, since the difference to the later list tells
    // which rooms the new day added.
    const Chatrooms before = RoomResolver::GetAvailableChatrooms(true);
    ++slot.PurchasedDays;
    // The story day is counted from the game's start, so an earlier start is what brings the next
    // day.
    slot.MoveGameStartTime(-1);
    const Chatrooms after = RoomResolver::GetAvailableChatrooms(true);

    // Rooms past an unpassed checkpoint have to wait for the route. The time noted here later
    // tells ForceParticipationScriptsAfterRoute how far to catch up.
    if (Manager::HasUnpassedCheckpoint()) {
        slot.HasUnopenedChatrooms = true;
        slot.UnopenedCheckpointTime = Tracker::GetUtcGameTimeString();
    }
    Manager::ForceParticipationNewScripts(Manager::FilterRightOuterRooms(before, after), true);

    Notifications::CancelAllNotifications();
    player.ModifyResponseTimesAndRescheduleEmails(-1);
    Native::Push::Scheduler::SetupTextMessages();
}

}  // namespace

void Manager::UnlockNextDay(const Action& callback) {
    if (!HasLiveSlot()) return;
    // The snapshot must come before OpenNextDay, or a refused payment would restore the day it
    // should take back.
    unpaidDay = UnpaidDay{Client::SlotSnapshot(*Player), Prompts::ShowOverlay("general.processing")};
    OpenNextDay(*Player);

    // Counted after OpenNextDay has moved the e-mails, so mail that arrives with the new day is
    // included. The popup is queued behind the callback.
    const int unread = Nimbra::RealTime::DataArbiter::GetUnreadEmailCount();
    MainThread::EnqueueAction(callback);
    if (unread < 1) return;
    MainThread::EnqueueAction(
        [unread] { UserInterface::ShowPopup(Text::Format(Translation::Get("emailbox.available_new"), unread)); });
}

void Manager::OnCurrencyUpdateConfirmed(const std::string& action) {
    // The action alone is not enough: RecoverDayPurchase pays under the same one with no unpaid
    // day in memory, and handles the answer itself.
    if (unpaidDay && action == Constants::LOGGLY::ACTION::HOURGLASS::SKIP_DAY) MarkDayAsPaid();
    SlotPurchase::OnPaymentConfirmed(action);
}

void Manager::MarkDayAsPaid() {
    unpaidDay.reset();
    if (!HasLiveSlot()) return;
    StoredSettings::SetInt(kPaidDays, Player->CurrentSaveState->PurchasedDays);
    // Without the payment entry, RecoverDayPurchase no longer asks the server and goes straight to
    // granting or storing the day.
    StoredSettings::DeleteKey(kPayment);
    Utility::PlayerPrefs::SetString(kMarker, GetUserId());
}

// Expects the day to be open already, because the count it stores is that of a slot holding the
// day: with 2 bought days before UnlockNextDay, it writes 3. If the settings cannot be saved, the
// entries are removed again and no id is given.
std::optional<std::string> Manager::OpenDayPayment(int price) {
    if (!HasLiveSlot()) return std::nullopt;
    const std::string requestId = Platform::Random::NewGuid();
    StoredSettings::SetInt(kPaidDays, Player->CurrentSaveState->PurchasedDays);
    StoredSettings::SetString(kPayment, Platform::JsonText({{"id", requestId}, {"price", price}}));
    StoredSettings::SetString(kMarker, GetUserId());
    if (StoredSettings::SaveAsFarAsCan()) return requestId;
    FinishDayPurchase();
    return std::nullopt;
}

void Manager::TakeBackUnpaidDay() {
    FinishDayPurchase();
    // Emptied as it is taken, so a second refusal cannot restore the same snapshot over later
    // progress.
    const auto day = std::exchange(unpaidDay, std::nullopt);
    if (!day || !Player) return;
    day->before.Restore(*Player);

    Notifications::CancelAllNotifications();
    // The slot is back at its former time, so the schedules are rebuilt from it with a shift of 0,
    // where opening the day used -1.
    Player->ModifyResponseTimesAndRescheduleEmails(0);
    Native::Push::Scheduler::SetupTextMessages();
    DialogueScriptSystem::ScheduleNextRoomOpen(false, true);
    day->closeOverlay();
}

void Manager::FinishDayPurchase() {
    StoredSettings::DeleteKey(kMarker);
    StoredSettings::DeleteKey(kPaidDays);
    StoredSettings::DeleteKey(kPayment);
    StoredSettings::Save();
}

// Works in two passes when a payment entry is left. The first repeats the payment under its old
// id; if that succeeds, the entry is deleted and the second pass grants the day or finds it in the
// slot. A refusal clears the entries and still runs the callback.
void Manager::RecoverDayPurchase(const Action& callback) {
    if (!HasLiveSlot()) return;
    const std::optional<Platform::Json> payment = Platform::ParseJson(StoredSettings::GetString(kPayment));
    if (const std::string requestId = payment ? Platform::JsonString(*payment, "id") : ""; !requestId.empty()) {
        // Cut off before the server's answer came: paying again under the same id learns whether it was paid.
        const Platform::Json& price = Platform::JsonMember(*payment, "price");
        const Action paid = [callback] {
            StoredSettings::DeleteKey(kPayment);
            RecoverDayPurchase(callback);
        };
        const Action refused = [callback] {
            FinishDayPurchase();
            callback();
        };
        return Player->UpdateCurrency(-(price.is_number_integer() ? price.get<int>() : 0),
                                      Constants::LOGGLY::ACTION::HOURGLASS::SKIP_DAY, Player->Guard(paid),
                                      Player->Guard(refused), 0, requestId);
    }
    // The entries are removed only once the slot is stored. A shutdown before that leaves them for
    // the next recovery.
    const Action store = Player->Guard([callback, &player = *Player] {
        player.StoreCurrentSaveState([callback] {
            FinishDayPurchase();
            callback();
        });
    });
    const int daysHeld = Player->CurrentSaveState->PurchasedDays;
    // With 3 noted, a slot holding 3 already has the day and is just stored, while one holding 2
    // gets it now. A missing count defaults to one more than the slot holds, so the day is
    // granted.
    if (daysHeld >= StoredSettings::GetInt(kPaidDays, daysHeld + 1)) return store();

    // Noted before the day is granted: if the slot gets stored but the entries survive a shutdown,
    // the next recovery finds 3 against 3 and grants no second day.
    StoredSettings::SetInt(kPaidDays, daysHeld + 1);
    StoredSettings::Save();
    UnlockNextDay(store);
    // This day is paid for already. Left in place, the snapshot would let a later refusal take it
    // back.
    unpaidDay.reset();
}

bool Manager::HasUnpassedCheckpoint() {
    return std::ranges::any_of(RoomResolver::GetAvailableChatrooms(true),
                               [](const ChatroomPtr& room) { return !room->HasPassedRouteCheckpoint(); });
}

Chatrooms Manager::FilterRightOuterRooms(const Chatrooms& before, const Chatrooms& after) {
    Chatrooms added = after;
    std::erase_if(added, [&](const ChatroomPtr& room) { return RoomResolver::ChatroomAlreadyExists(before, room); });
    return added;
}

void Manager::ForceParticipationNewScripts(const Chatrooms& rooms, bool stopAtCheckpoint,
                                           std::optional<DateTime> stopDate) {
    if (!Player) return;
    for (const auto& room : rooms) {
        // Without a stop date every room qualifies.
        const bool qualifies = !stopDate || room->ConvertStartTimeToLocalDateTime(GetGameLocalStartTime()) <= *stopDate;
        if (qualifies && !Player->GetCloudScriptByChatroom(room)) {
            DialogueScriptSystem::CreateDialogueScriptIfNeeded(room->ScriptName(), true, true, room);
        }
        // Checked after the script is created, so the checkpoint's own room still gets one: of
        // rooms A, B and C with the checkpoint in B, A and B are handled and C waits.
        if (stopAtCheckpoint && room->HasRouteCheckpoint()) return;
    }
}

void Manager::UnlockRoomsAfterDetermingRoute(const ChatroomPtr& room, const std::shared_ptr<Save::Script>& script,
                                             const Action& callback) {
    if (!HasLiveSlot()) return;
    Route::SetRouteFromCheckpoint(*Player, room, script);
    // The route has to be set first, since these rooms were held back for it.
    ForceParticipationScriptsAfterRoute(RoomResolver::GetAvailableChatrooms(true));
    Player->CurrentSaveState->TryClearChatTimestamps();
    // The route's save state and the scripts that it opens are one commit: one without the other holds the route.
    Player->Store({Storage::Persistent::SaveFile::SaveState, Storage::Persistent::SaveFile::Scripts}, callback);
}

void Manager::ForceParticipationScriptsAfterRoute(const Chatrooms& rooms) {
    if (!HasLiveSlot() || !Player->CurrentSaveState->HasUnopenedChatrooms) return;
    Save::SaveState& slot = *Player->CurrentSaveState;
    // If no time was noted when the rooms were held back, those starting up to 12 hours from the
    // current game time are included.
    const DateTime stopDate = slot.UnopenedCheckpointTime.empty()
                                  ? Tracker::GetLocalGameTime().AddHours(12)
                                  : Tracker::ConvertUtcToLocalGameTime(slot.UnopenedCheckpointTime);
    ForceParticipationNewScripts(rooms, false, stopDate);
    // Cleared after the catch-up, so that a second call does nothing until another day stops at a
    // checkpoint.
    slot.HasUnopenedChatrooms = false;
    slot.UnopenedCheckpointTime = "";
}

}  // namespace Nimbra::Cloud
