/*
 * Takes the script record of a chat room from entry to commit. Entry finds or creates the record
 * and makes it the current script; a clock check may then refuse the room or note the server's
 * time. After play, SaveToCloud marks the record in memory, credits the lifetime hearts, saves the
 * user and stores the slot last, each step started by the callback of the one before.
 * LastServerTime carries the noted time from the check to the commit, and the temporary arbiter
 * holds the choices, photos and texts gathered in between.
 */
#include "progress/cloud/sub_manager/dialogue_script_system.h"

#include <utility>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/route.h"
#include "game_flow/control/special.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/date_time.h"
#include "platform/device.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/archive/script.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "story_tables/config/ivrel_after.h"
#include "web_service/client/server_information_helper.h"
#include "web_service/native/push/control.h"
#include "web_service/native/push/scheduler.h"

namespace Nimbra::Cloud::SubManager {

namespace {

namespace Text = Platform::Text;
using ChatroomList::Chatroom;
using ChatroomList::ChatroomPtr;
using ChatroomList::Chatrooms;
using Control::Extra;
using Control::Level;
using Control::Loggly;
using Control::Route;
using Control::Special;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Platform::DateTime;
using Threading::MainThread;
using Controllers = Chat::Command::Controller::Arbiter;
using Pending = Storage::Temporary::Arbiter;
using RoomResolver = ChatroomList::ListResolver;
using ScriptPtr = DialogueScriptSystem::ScriptPtr;

bool IsUntouched(const Save::Script& script) {
    return !script.ForceAvailable && !script.Forfeited && !script.HeartsApplied && !script.HasSelects() && !script.Seen;
}

// Only a first entry is checked. Even then the check is skipped if the mint room has the same
// script name but another section: with the mint room at section "3", the script of section "2"
// passes unchecked.
bool NeedsClockCheck(const Save::Script& script) {
    if (!IsUntouched(script)) return false;
    const auto mint = RoomResolver::GetMintChatroom();
    return !(mint && mint->ScriptName() == script.Name && mint->Section != script.Section);
}

/// `times` are the server times of the last rooms, ascending.
bool WereEnteredTooFast(const std::vector<int>& times) {
    // The size test must come first, as it guards the indexing. Times of 100, 130 and 160 span 60,
    // which is too fast if the buffer is 60 or more. A span of zero, or a first time below 1, does
    // not count.
    return times.size() >= 3 && times[0] >= 1 && times[2] > times[0] &&
           times[2] - times[0] <= Constants::BAN::LOGOUT_BUFFER;
}

void RefuseRoom(Client::Player& player, const Save::Script& script) {
    auto& history = *player.CurrentSaveState->CTS;
    Loggly::LogNotice(
        Constants::LOGGLY::NOTICE::LOGOUT_ACCOUNT,
        Text::Format("[coercion logout] Current Chatroom = {0}_{1}, TimeStemp[1] : {2}, TimeStemp[2] : {3}, "
                     "TimeStemp[3] : {4} -> DeviceID : {5}",
                     script.Name, script.Section, history[0], history[1], history[2], Platform::Device::LoggedId()));
    // The log above reads three entries, so the oldest goes only now. With three held, two remain,
    // too few for the same history to refuse the player again after the login. The slot is stored
    // before the popup leads there.
    history.erase(history.begin());
    player.StoreCurrentSaveState([] {
        UserInterface::SoftLoadingViewOblirerate();
        UserInterface::ShowPopupOK(Translation::Get("popup.detect_time_change"), [] { Level::LoadLogin(); });
    });
}

Action GoBackAction() { return Controllers::Current ? Controllers::Current->Config.GoBackAction : Action(); }

/// Returns whether the part counts as a visual novel.
bool MarkAsPlayed(Client::Player& player, Save::Script& script, bool hasHearts, const std::vector<std::string>& selects,
                  bool storyMode) {
    // Seen without ForceAvailable closes the record: SaveScriptState no longer touches it.
    script.Seen = true;
    script.ForceAvailable = false;
    if (script.IsPrologueScript()) {
        // The end of the prologue sets the game's start time anew, in the player's zone.
        player.CurrentSaveState->InitNewStartTime(player.User->GetTimeZone());
    } else if (script.IsIvrelAfterPrologueScript()) {
        // This prologue counts as a chat even when it was played as a novel. Its choices go into
        // both lists, VNSelects here and Selects below, and the caller gets false.
        storyMode = false;
        script.VNSelects = selects;
    }

    // The novel and the chat of one room are recorded apart, so finishing one leaves the other
    // open. The novel's mark is set even when no hearts were won, while the chat's mark follows
    // `hasHearts`.
    if (storyMode) {
        script.VNHeartsApplied = true;
        script.VNSelects = selects;
    } else {
        script.HeartsApplied = hasHearts;
        script.Selects = selects;
        script.Forfeited = false;
    }
    return storyMode;
}

bool IsOnBadRoute() {
    // The order matters: this route has a check of its own, and other special routes never count
    // as bad here.
    if (Special::IsIvrelAfterRoute()) return Config::IvrelAfter::IvrelBadRouteCheck();
    return !Special::CheckSpecialRoute() && Route::BadRouteCheck();
}

bool NeedsAnnouncement(const Chatroom& room) {
    // A digit anywhere in the section is enough: "12" and "3a" pass, "intro" does not. A room
    // whose title already has a push key is left out, so it is not announced twice.
    return !room.Title.empty() && room.Section.find_first_of("0123456789") != std::string::npos &&
           !Native::Push::Control::IsAddedPushKey(room.Title, Native::Push::Control::CHATROOM_PREFIX);
}

}  // namespace

ScriptPtr DialogueScriptSystem::FindScriptByNameAndSection(const std::shared_ptr<Client::Player>& player,
                                                           const std::string& scriptName, const std::string& section) {
    if (!player) return nullptr;
    for (const auto& script : player->Scripts) {
        if (script->Name == scriptName && script->Section == section) return script;
    }
    return nullptr;
}

void DialogueScriptSystem::CreateDialogueScriptIfNeeded(const std::string& scriptName, bool forceAvailable,
                                                        bool nextRoomAvailable, const ChatroomPtr& room,
                                                        const Platform::Callback<ScriptPtr>& callback, bool alreadySeen,
                                                        bool isInThePast) {
    auto script = FindScriptByNameAndSection(Manager::Player, scriptName, room->Section);
    Native::Push::Scheduler::CancelTextMessagesByChatroom(room);

    if (script) {
        script->UpdateForfeitedStatus();
        // A room that was never played and already has an open successor is missed. This is tested
        // before Seen is cleared below, so a seen room that is opened again is not taken for a
        // missed one.
        if (!script->Seen && !script->ForceAvailable && nextRoomAvailable) script->Forfeited = true;
        if (forceAvailable) script->Seen = false;
    } else {
        script = std::make_shared<Save::Script>(Save::Script{
            .Name = scriptName,
            .Section = room->Section,
            .StorySection = room->StorySection,
            .Seen = alreadySeen,
            .Forfeited = nextRoomAvailable,
            .IntentionalForfeited = nextRoomAvailable,
            .IsEventScript = room->ArchiveScript && room->ArchiveScript->IsEventScript,
        });
        // Without a player the new record joins no list, but it still becomes the current script
        // and reaches the callback.
        if (Manager::Player) Manager::Player->AppendScript(script);
    }
    // Has the last word over the flags set above: a forced room can be played, even if its
    // successor is open, and is not missed.
    if (forceAvailable) {
        script->ForceAvailable = true;
        script->Forfeited = script->IntentionalForfeited = false;
    }
    if (isInThePast) script->IsInThePast = true;
    // A room opened after its successor counts as missed, and its missed texts come now if nothing has sent them yet.
    if (nextRoomAvailable && script->Forfeited && !script->ForceAvailable)
        TextMessageScriptSystem::UnlockTextMessagesForChatroom(room, RoomResolver::GetNextChatroomOfChatroom(room),
                                                               true);

    // Set before the callback, because SaveScriptState and SaveToCloud find their script through
    // the Manager and not through a parameter.
    Manager::SetCurrentScript(script);
    callback(script);
}

void DialogueScriptSystem::CreateExtraDialogueScriptIfNeeded(const std::string& scriptName, bool /*forceAvailable*/,
                                                             const ChatroomPtr& room,
                                                             const Platform::Callback<ScriptPtr>& callback,
                                                             const std::string& participationStatus) {
    const bool tookPart = participationStatus == "participation";
    // A new record is made on each call and is not added to the player's scripts, so it lives only
    // as the current script. Taking part sets both Seen and ForceAvailable, which lets
    // SaveScriptState still write the choices; any other status text makes the room missed.
    const auto script = std::make_shared<Save::Script>(Save::Script{
        .Name = scriptName + "_extra",
        .Section = room->Section,
        .StorySection = room->StorySection,
        .Seen = tookPart,
        .Forfeited = !tookPart,
        .ForceAvailable = tookPart,
    });
    Manager::SetCurrentScript(script);
    callback(script);
}

bool DialogueScriptSystem::VnScriptHasBeenSaved(const ScriptPtr& script) {
    return script && (script->VNHeartsApplied || script->HasVnSelects());
}

bool DialogueScriptSystem::ScriptHasBeenSaved(const ScriptPtr& script) {
    return script && (script->HeartsApplied || script->Seen);
}

bool DialogueScriptSystem::HasUnseenContent(const ScriptPtr& script, const ChatroomPtr& room) {
    // A room with a story mode has two parts, and it stays unseen until both are saved. Without a
    // room only the chat part counts.
    return !ScriptHasBeenSaved(script) || (room && room->HasStoryMode() && !VnScriptHasBeenSaved(script));
}

bool DialogueScriptSystem::HasSeenAllChatrooms(const Chatrooms& rooms, bool stopAtCheckpoint) {
    for (const auto& room : rooms) {
        const auto script = FindScriptByNameAndSection(Manager::Player, room->ScriptName(), room->Section);
        // Seen is asked for separately, because ScriptHasBeenSaved is content with applied hearts
        // alone. A room without a record counts as unseen, and an empty list as all seen.
        if (!script || !script->Seen || HasUnseenContent(script, room)) return false;
        // The checkpoint room itself has been tested by now; only the rooms behind it are left
        // out.
        if (stopAtCheckpoint && room->HasRouteCheckpoint()) break;
    }
    return true;
}

void DialogueScriptSystem::SaveScriptState(bool markAsSeen) {
    const auto script = Manager::GetCurrentScript();
    // Returns before the choices are popped, so those of a closed script stay pending.
    if (!script || (script->Seen && !script->ForceAvailable)) return;
    script->Selects = Pending::PopSelects();
    if (markAsSeen) script->Seen = true;
}

void DialogueScriptSystem::TimeMiddlewareCheck(const ScriptPtr& script, const Action& success) {
    if (!Manager::Player || !Manager::Player->CurrentSaveState) return success();
    Client::Player& player = *Manager::Player;
    if (!script || !NeedsClockCheck(*script)) {
        // A time left from an earlier room would otherwise be written into the history by the next
        // commit.
        LastServerTime.reset();
        return player.StoreCurrentSaveState(success);
    }

    const auto times = player.CurrentSaveState->GetCtsTimestamps();
    // `success` does not run on this way out; the player goes back to the login instead.
    if (WereEnteredTooFast(times)) return RefuseRoom(player, *script);

    const auto timeKnown = [&player, times, success](double serverTime) {
        // A time that is not positive, or lies before the third recorded one, is dropped: after
        // 100, 200 and 300, a reading of 250 is ignored and 300 is accepted. The room opens either
        // way, only without a time to record.
        const bool isPlausible = serverTime > 0 && !(times.size() >= 3 && times[2] > serverTime);
        LastServerTime = isPlausible ? std::optional(serverTime) : std::nullopt;
        player.StoreCurrentSaveState(success);
    };
    MainThread::EnqueueCoroutine(ServerInformationHelper::GetServerTime(player.Guard(timeKnown)));
}

void DialogueScriptSystem::SaveToCloud(const Hearts& hearts, const std::vector<std::string>& selects,
                                       const std::vector<int>& guests, bool storyMode, const Action& success) {
    const Action closeOverlay = Prompts::ShowOverlay("loading.save_data");
    const auto script = Manager::GetCurrentScript();
    if (!script || !Manager::Player->CurrentSaveState) {  // Also the developers' test play, which stores nothing.
        closeOverlay();
        return MainThread::EnqueueAction(GoBackAction());
    }

    // Read before MarkAsPlayed sets the flag; otherwise every play would look like a replay and no
    // next room would be scheduled.
    const bool seenBefore = script->Seen;
    const bool isNovel = MarkAsPlayed(*Manager::Player, *script, !hearts.empty(), selects, storyMode);
    // Novel and chat leave different ids in the history: for script "a" with section "3" and story
    // section "3s", the novel gives "a_3s" and the chat "a_3".
    const std::string roomId = script->Name + "_" + (isNovel ? script->StorySection : script->Section);

    // A replay keeps no hearts.
    const Hearts credited = Extra::IsInExtra() ? Hearts{} : hearts;
    Manager::Player->CreditLifetimeHearts(KeptRequestIds::ChatPurpose(*script, KeptRequestIds::kHearts), credited, [=] {
        SaveUserDataTillSuccess(script->Name, selects, hearts, [=] {
            // The player is fetched again, since it may be gone by the time the requests have been
            // answered.
            const auto player = Manager::Player;
            if (!player) return;
            ScheduleNextRoomOpen(seenBefore, false);
            const int newEmails = EmailSystem::InviteGuests(*player, guests);
            // The exchange empties LastServerTime, so one reading is recorded for one room at
            // most. Emails and history change before the slot is stored below, which is what puts
            // them into the stored slot.
            player->CurrentSaveState->TryAppendServerTimeAndChatroomId(std::exchange(LastServerTime, std::nullopt),
                                                                       roomId);
            SaveSaveStateToLocalTillSuccess(player, script, newEmails, closeOverlay, isNovel, success);
        });
    });
}

void DialogueScriptSystem::SaveUserDataTillSuccess(const std::string& scriptName,
                                                   const std::vector<std::string>& selects, const Hearts& hearts,
                                                   const Action& continuation) {
    if (!Manager::Player) return;
    Client::Player& player = *Manager::Player;

    // The steps are built last one first. They run in this order: reload the user, add the hearts,
    // unlock photos, release texts, unlock lifetime chats, save the user. The reload has to lead,
    // so that the changes are made to the user as the server holds it. `player.User` is read only
    // when the save runs, after the reload.
    const Action saveUser = [&player, continuation] {
        // Photos and texts have been popped by now, so this discards only what is left over.
        Pending::Clear();
        player.MultiAttemptSaveAsync(player.User, continuation);
    };
    const Action releaseTexts = [&player, scriptName, selects, saveUser] {
        // Stands before the replay test, so a replay releases its texts too. It then ends without
        // `continuation`, and the later steps of SaveToCloud, the slot store and `success` among
        // them, do not run.
        TextMessageScriptSystem::UnlockTextMessages(Pending::PopTextMessages());
        if (Extra::IsInExtra()) return UserInterface::SoftLoadingViewCloseDown();  // A replay stores nothing more.
        player.UnlockLifeTimeChatsAsync(scriptName, selects, true, saveUser);
    };
    player.ReloadRemoteUserAsync([&player, hearts, releaseTexts](const auto&) {
        // The request that began the commit has given the server the lifetime hearts.
        player.IncrementHearts(hearts, false);
        player.UnlockPhotosAsync(Pending::PopPhotos(), releaseTexts);
    });
}

void DialogueScriptSystem::SaveSaveStateToLocalTillSuccess(const std::shared_ptr<Client::Player>& player,
                                                           const ScriptPtr& script, int newEmailCount,
                                                           const Action& closeOverlay, bool storyMode,
                                                           const Action& success) {
    const auto times = player->CurrentSaveState->GetCtsTimestamps();
    // The history may hold no times, and back() on an empty vector is undefined, so the log then
    // shows an empty text.
    const std::string newestTime = times.empty() ? "" : std::to_string(times.back());
    player->StoreCurrentSaveState([=, &stored = *player] {
        // The request ids of this script's payment and hearts are given up only once the slot is
        // stored, when the commit has nothing left to repeat.
        for (const char* part : {KeptRequestIds::kHourglasses, KeptRequestIds::kHearts})
            KeptRequestIds::Forget(KeptRequestIds::ChatPurpose(*script, part));
        Loggly::LogNotice(
            Constants::LOGGLY::NOTICE::HEART_SAVE,
            Text::Format("Script: {0}_{1} LTH: {2}, Hearts {3}, TimeStamp : {4}, IsVN : {5} Divice ID : {6}",
                         script->Name, script->Section, stored.User->LTH, stored.Heart->ToString(), newestTime,
                         storyMode, Platform::Device::LoggedId()));
        GoBackAction()();
        if (newEmailCount > 0) {
            // Queued and not shown at once, so that the way back out of the chat has been started
            // first.
            MainThread::EnqueueAction([newEmailCount] {
                UserInterface::ShowPopupAfterChat(Text::Format(Translation::Get("emailbox.have_new"), newEmailCount));
            });
        }
        closeOverlay();
        success();
    });
}

void DialogueScriptSystem::ScheduleNextRoomOpen(bool seenBefore, bool ignoreActiveRoom) {
    if (!Manager::HasPlayData()) return;
    const auto last = RoomResolver::GetFinalAvailableChatroom();
    if (seenBefore || !last || !last->HasPassedRouteCheckpoint()) return;
    // Comes before the test for the bad route, so a player on that route loses the old
    // notifications and gets no new ones.
    if (ignoreActiveRoom) Native::Push::Scheduler::CancelAllNewChatroomNotifications();
    if (IsOnBadRoute()) return;

    // Fills in the shared active room if none is set, and the value stays set for other readers.
    if (!Chatroom::ActiveChatroom) Chatroom::ActiveChatroom = RoomResolver::GetMintChatroom();
    // Unless the active room is ignored, only finishing the last available room schedules more.
    if (!ignoreActiveRoom && !last->Equals(Chatroom::ActiveChatroom)) return;
    const DateTime start = Manager::GetGameLocalStartTime();
    Native::Push::Scheduler::SetupNewMultifiChatroomNotification(FindSchedulingChatrooms(last, start), start);
}

Chatrooms DialogueScriptSystem::FindSchedulingChatrooms(const ChatroomPtr& lastAvailable, DateTime localStart) {
    const DateTime lastOpening = lastAvailable->ConvertStartTimeToLocalDateTime(localStart);
    Chatrooms rooms;
    for (const auto& room : RoomResolver::GetAllChatrooms()) {
        // Rooms that open together with the last available one are skipped too: if that is 10:00,
        // a room at 10:00 is passed over and one at 12:00 is considered.
        if (room->ConvertStartTimeToLocalDateTime(localStart) <= lastOpening) continue;
        if (NeedsAnnouncement(*room)) rooms.push_back(room);
        // Tested after the room was added, so the room with the open checkpoint can still be
        // announced but none behind it. This relies on the list being in story order.
        if (!room->HasPassedRouteCheckpoint()) break;
    }
    return rooms;
}

}  // namespace Nimbra::Cloud::SubManager
