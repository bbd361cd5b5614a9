#include "progress/real_time/data_arbiter.h"

#include <algorithm>
#include <utility>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/chatroom_list/partyroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "home/main_menu/board_manager.h"
#include "interface/control/user_interface.h"
#include "platform/date_time.h"
#include "platform/json.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/phone/incoming_call.h"

namespace Nimbra::RealTime {

namespace {

namespace Text = Platform::Text;
using ChatroomList::ChatroomPtr;
using ChatroomList::Chatrooms;
using Cloud::Manager;
using Cloud::SubManager::TextMessageScriptSystem;
using Control::GamePlay;
using Control::Level;
using Control::Loggly;
using Control::UserInterface;
using Localization::Translation;
using Platform::DateTime;
using TimeZone::Tracker;
using RoomResolver = ChatroomList::ListResolver;

bool IsSignedIn() { return Manager::IsLoggedIn() && Manager::Player; }

bool IsOnScene(const char* scene) { return Text::EqualsIgnoreCase(Level::ActiveScene(), scene); }

bool WasMissed(const ChatroomPtr& room) {
    const auto script = Manager::Player->GetCloudScriptByChatroom(room);
    return !script || (!script->ForceAvailable && !script->Seen);
}

/// Releases the texts of each missed room but the last open one, which can still be played. A room's texts are sent
/// once, so this finds only those that nothing released yet, such as a room whose successor opened while the game
/// could not look (in a chat, or asleep). A room that the player reads as missed releases its own. Returns how many
/// texts it added.
int ReleaseMissedTexts(const Chatrooms& rooms) {
    int texts = 0;
    for (std::size_t index = 0; index + 1 < rooms.size(); ++index) {
        if (WasMissed(rooms[index]))
            texts += TextMessageScriptSystem::UnlockTextMessagesForChatroom(rooms[index], rooms[index + 1], true);
    }
    return texts;
}

/// The call after the last room before the party waits for the party to open.
bool IsCallDueBefore(const ChatroomPtr& next) {
    const auto* party = next->AsParty();
    return !party || party->HasOpenTimePassed(Tracker::GetLocalGameTime(), Manager::CalculateElapsedDays(true));
}

std::string CountLine(const char* key, int count, const char* ending) {
    return count > 0 ? Text::Format(Translation::Get(key), count) + ending : "";
}

}  // namespace

void DataArbiter::ExecuteRealTimeDataCheck() {
    MainMenu::BoardManager::UpdateMissedCalls(false);
    if (hasLoginItemsBeenShown) {
        ShowNewChatrooms();
    } else {
        ScheduleAndShowUnlockedItemsFromLogin();
    }
    UpdateUnreadNotifications();
}

void DataArbiter::ScheduleAndShowUnlockedItemsFromLogin() {
    if (!IsSignedIn() || hasLoginItemsBeenShown || GamePlay::InTestingMode) return;

    const Chatrooms rooms = RoomResolver::GetAvailableChatrooms(false);
    const int mails = GetUnreadEmailCount();
    const int texts = ReleaseMissedTexts(rooms);
    std::vector<std::string> callSections;
    // The last open room can still be played, so its texts and its call are not missed yet, even when the player
    // entered it and left before its end; they are released when the next room opens (ShowNewChatrooms).
    for (std::size_t index = 0; index + 1 < rooms.size(); ++index) {
        const ChatroomPtr& room = rooms[index];
        if (WasMissed(room) && IsCallDueBefore(rooms[index + 1]) && SaveMissedCall(room))
            callSections.push_back(room->PhoneCall->Section());
    }

    const int calls = static_cast<int>(callSections.size());
    if (calls > 0)
        Loggly::LogNotice(Constants::LOGGLY::NOTICE::MISSED_PHONE_CALL,
                          "Sections = " + Platform::JsonText(callSections));
    MainMenu::BoardManager::UpdateMissedCalls(calls > 0);
    const std::string found = CountLine("popup.new_mail", mails, " ") +
                              CountLine("popup.new_text_message", texts, " ") +
                              CountLine("popup.new_missed_call", calls, "");
    // What the start itself has to tell, such as a paid call given back, leads this popup: one of its own would be
    // replaced by this one before the player saw it.
    const std::string notice = Manager::Player ? Manager::Player->TakeNoticeAtMenu() : "";
    const std::string message = notice + (notice.empty() || found.empty() ? "" : "\n\n") + found;
    if (!message.empty()) UserInterface::ShowPopup(message);
    hasLoginItemsBeenShown = true;
}

void DataArbiter::ShowNewChatrooms() {
    if (IsOnScene("Dialogue") || IsOnScene("ModeSelect") || !IsSignedIn()) return;

    const Chatrooms rooms = RoomResolver::GetAvailableChatrooms(true);  // Finds the room that opens in this minute.
    const ChatroomPtr newRoom = RoomResolver::NewRoom;
    const ChatroomPtr oldRoom = RoomResolver::OldRoom;
    const bool isNew = newRoom && !RoomResolver::WasNewRoomSeen();
    if (isNew) RoomResolver::MarkNewRoomAsSeen();
    // Oldest first, so that a thread ends at its sender's latest text.
    ReleaseMissedTexts(rooms);
    if (!isNew) return;

    UserInterface::ShowPopupOK(Translation::Get("chat.new_chatroom"), [wasOnList = IsOnScene("ChatroomList")] {
        if (wasOnList && IsOnScene("ChatroomList")) Level::ReloadChatroomListScene();
    });
    ScheduleMissedTextsAndCalls(oldRoom, newRoom);
}

void DataArbiter::ScheduleMissedTextsAndCalls(const ChatroomPtr& room, const ChatroomPtr& nextRoom) {
    if (!room || !Manager::Player || Manager::Player->HasParticipatedInChatroom(room) || room->IsSameSection(nextRoom))
        return;

    TextMessageScriptSystem::UnlockTextMessagesForChatroom(room, nextRoom, true);
    if (IsOnScene("PhoneCall") || Manager::HasUnpassedCheckpoint()) return;

    const auto call = room->ResolveIncomingCallByRoute(Manager::GetCurrentRoute(), true);
    if (!call || Manager::Player->HasCallByChatroom(room)) return;
    call->PlaceCall(
        nullptr, [] { Level::LoadScene("MainMenu", true); }, false);
}

void DataArbiter::UpdateUnreadNotifications() {
    if (!IsSignedIn() || !IsOnScene("MainMenu")) return;
    MainMenu::BoardManager::UpdateEmailCount(GetUnreadEmailCount());
    MainMenu::BoardManager::UpdateTextMessageCount(GetUnreadTextCount());
    MainMenu::BoardManager::UpdateAlbumNewStatus();
}

int DataArbiter::GetUnreadEmailCount() {
    int unread = 0;
    for (const auto& email : Manager::GetGuestEmailsAt(0)) {
        Cloud::SubManager::EmailSystem::UpdateResponseTimeIfNeeded(email);
        if (email->IsUnread()) ++unread;
    }
    return unread;
}

int DataArbiter::GetUnreadTextCount() {
    if (!Manager::Player) return 0;
    return static_cast<int>(
        std::ranges::count_if(Manager::Player->TextMessages, [](const auto& thread) { return thread->IsUnread(); }));
}

bool DataArbiter::SaveMissedCall(const ChatroomPtr& room) {
    if (!IsSignedIn() || Manager::Player->HasCallByChatroom(room)) return false;
    const auto& call = *room->PhoneCall;
    const DateTime opening = room->ConvertStartTimeToLocalDateTime(Manager::GetGameLocalStartTime());
    Manager::Player->CallHistory.push_back(
        Cloud::Save::PhoneCall::MakeMissedFor(call.Script, call.Section(), call.Participant, opening));
    return true;
}

}  // namespace Nimbra::RealTime
