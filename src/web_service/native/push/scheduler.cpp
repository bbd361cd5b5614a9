/*
 * Picks the rooms and missed text messages that need a notification and passes them to
 * PushNotificationManager, which schedules them and stores their rows through Control. Before an
 * item is passed on, the table is asked for its key, so repeated calls don't announce a stored
 * item twice. The rows change in memory first, and the file is saved after a batch rather than per
 * item.
 */
#include "web_service/native/push/scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "story_tables/config/arbiter.h"
#include "web_service/native/push/control.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Native::Push {

using ChatroomList::ChatroomPtr;
using ChatroomList::Chatrooms;
using ChatroomList::ListResolver;
using Localization::Translation;
using Platform::DateTime;

namespace {

/// When the next room of the section opens, in game-local time. Should that fail, a day ago, so that nothing waits.
DateTime ArrivalOfMissedTexts(const ChatroomPtr& next) {
    try {
        return next->ConvertStartTimeToLocalDateTime(Cloud::Manager::GetGameLocalStartTime());
    } catch (const std::exception&) {
        return Platform::Clock::LocalNow().AddDays(-1);
    }
}

// Cancelling a notification erases its row too but leaves the file alone, so one Save follows the
// loop. Without rows the file is not written.
void CancelRows(const Control::Rows& rows) {
    if (rows.empty()) return;
    for (const auto& [key, osId] : rows) PushNotificationManager::CancelNotificationById(osId);
    Control::Save();
}

}  // namespace

void Scheduler::SetupTextMessages() {
    if (!Cloud::Manager::IsLoggedIn() || !Cloud::Manager::Player) return;
    const Chatrooms rooms = ListResolver::GetAllChatrooms();
    if (rooms.empty()) return;
    Chatrooms playable = ListResolver::GetAvailableChatrooms(true);
    // This room counts as playable like the others, so its texts are not scheduled below.
    playable.push_back(ListResolver::GetMintChatroom());

    bool scheduled = false;
    // A pass also reads the room after the current one, so the last room is not examined itself:
    // four rooms give index 0, 1 and 2.
    for (size_t index = 0; index + 1 < rooms.size(); ++index) {
        const ChatroomPtr &room = rooms[index], &next = rooms[index + 1];
        if (Cloud::Manager::Player->GetCloudScriptByChatroom(room)) continue;
        // A checkpoint room with a cloud script was skipped above, so one without it ends the
        // walk, and the rooms behind it get no texts in this pass. The other tests skip a single
        // room.
        if (room->HasRouteCheckpoint()) break;
        // The texts take their time from the opening of the next room, so the last room of a
        // section has no time to offer.
        if (!room->IsSameSection(next) ||
            std::ranges::any_of(playable, [&](const auto& open) { return room->Equals(open); }))
            continue;

        // The call stands on the right of |= so that it runs for every room that gets here; with
        // || it would be skipped after the first success.
        scheduled |= CreateTextMessageNotifications(Config::Arbiter::GetMissedTextMessageIdsByChatroom(room),
                                                    ArrivalOfMissedTexts(next));
    }
    if (scheduled) Control::Save();
}

bool Scheduler::CreateTextMessageNotifications(const std::vector<std::string>& textMessageIds, DateTime localTime) {
    bool scheduled = false;
    for (const auto& id : textMessageIds) {
        // Besides skipping blank entries, the empty test protects the substr below: with size 0,
        // size - 1 wraps around and substr throws.
        if (id.empty() || Control::HasTextMessage(id)) continue;
        const std::string preview = Archive::Stem::TextMessageManager().DetermineFirstPreviewText(id, false);
        // The last character of the message id is the speaker's code: an id ending in j gives the
        // name key name.j and the icon j. The time is converted because ScheduleTextNotice expects
        // UTC, while this method gets local time.
        PushNotificationManager::ScheduleTextNotice(id.substr(id.size() - 1),
                                                    TimeZone::Tracker::ConvertLocalToUtcTime(localTime), preview, id);
        scheduled = true;
    }
    return scheduled;
}

void Scheduler::SetupNewMultifiChatroomNotification(const Chatrooms& chatRooms, DateTime gameStartTime) {
    bool announced = false;
    for (size_t index = 0; index < chatRooms.size(); ++index) {
        const ChatroomPtr& room = chatRooms[index];
        if (room->Section == "-1") continue;
        if (!CreateNewChatroomNotifications(room, gameStartTime)) {
            Nimbra::Control::Loggly::LogNotice(
                Constants::LOGGLY::ERROR::NEW_CHATROOM_NOTIFICATION_MISSED_CREATE,
                Platform::Text::Format("title = {0} route = {1} new_chatroom_count = {2} error_index = {3}",
                                       room->Title, Cloud::Manager::GetCurrentRoute(), chatRooms.size(), index));
            return;
        }
        announced = true;
    }
    if (announced) Control::Save();
}

// The row's key is the plain Title. The localized title with the username goes into the message
// text alone, so a change of language does not make an announced room look new.
bool Scheduler::CreateNewChatroomNotifications(const ChatroomPtr& chatroom, DateTime gameStartTime) {
    if (Control::IsAddedPushKey(chatroom->Title, Control::CHATROOM_PREFIX)) return false;
    const std::string roomTitle = Chat::Command::Fiddler::Basic::InsertUsername(chatroom->GetLocalizedTitle());
    PushNotificationManager::ScheduleChatroomNotice(Translation::Get("general.chatroom_avail_title"),
                                                    Translation::GetFormat("general.chatroom_avail_preview", roomTitle),
                                                    chatroom->ConvertStartTimeToLocalDateTime(gameStartTime),
                                                    chatroom->Title);
    return true;
}

void Scheduler::CancelTextMessagesByChatroom(const ChatroomPtr& chatroom) {
    bool changed = false;
    for (const auto& id : Config::Arbiter::GetMissedTextMessageIdsByChatroom(chatroom)) {
        const auto osId = Control::PopTextMessage(id);
        // An empty id has no notification behind it, and passing it on would erase the other rows
        // that carry an empty id.
        if (osId && !osId->empty()) PushNotificationManager::CancelNotificationById(*osId);
        // A popped row with an empty id counts as a change too, since it has left the table and
        // the file must follow.
        changed |= osId.has_value();
    }
    if (changed) Control::Save();
}

void Scheduler::CancelAllNewChatroomNotifications() { CancelRows(Control::GetAllChatroomNotificationsID()); }

void Scheduler::CancelAllTextMessageNotifications() { CancelRows(Control::GetAllTextMessageNotificationsID()); }

void Scheduler::CancelAllEventNotifications() { CancelRows(Control::GetAllEventNotificationsID()); }

}  // namespace Nimbra::Native::Push
