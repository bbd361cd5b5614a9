/*
 * Carries out what the items of the list offer: entering a room, buying back a missed one, playing
 * a story or a party, and passing a checkpoint. Several of these paths first have the room's
 * record fetched or made by CreateDialogueScriptIfNeeded and load a scene in its callback. The
 * callbacks capture rooms and plain values by copy, so they do not depend on the caller's
 * variables. The buy-back and the checkpoint are the long chains; their steps are defined last to
 * first and run in the opposite order.
 */
#include "timeline/chatroom_list/room_actions.h"

#include "foundation/chatroom_list/partyroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/npc_profile.h"
#include "game_flow/control/route.h"
#include "game_flow/control/special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/reopening_purchase.h"
#include "progress/cloud/slot_snapshot.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/time_zone/tracker.h"
#include "story_tables/config/ivrel_after.h"
#include "web_service/native/push/scheduler.h"

namespace Nimbra::ChatroomList::RoomActions {
namespace {

namespace SFX = Constants::AUDIO::SFX;
using namespace Control::LoadingSteps;
using Cloud::Manager;
using Cloud::SubManager::DialogueScriptSystem;
using Control::Audio;
using Control::Level;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Record = std::shared_ptr<Cloud::Save::Script>;

// Runs once the record has arrived, because availability is judged from the room and its record
// together. If the room is closed, the loading view that LoadChatroom put up has to come down
// before the popup, which leads back to the day list.
void EnterIfAvailable(const ChatroomPtr& room, const Record& record) {
    if (ListResolver::IsRoomAvailable(room, record)) {
        DialogueScriptSystem::TimeMiddlewareCheck(record, [room] { Level::LoadDialogueScene(room); });
        return;
    }
    UserInterface::SoftLoadingViewCloseDown();
    UserInterface::ShowPopupOK("Room no longer available!", GoTo("DayList", true));
}

/// The room is reopened first, so that the backup made by the spend holds it. A refused spend closes it again.
void ReopenAndPay(const ChatroomPtr& room, bool nextRoomAvailable, int price) {
    const Action stored = [room] {
        Control::Loggly::LogNotice(Constants::LOGGLY::ACTION::HOURGLASS::OPEN_CHATROOM,
                                   room->ScriptName() + "_" + room->Section);
        Level::ReloadChatroomListScene();
    };
    // The snapshot is taken here, while the lambda is being built, and so before the call below
    // reopens the room. Taken inside a later callback it would hold the reopened room, and
    // restoring it would undo nothing. The text messages are set up again after the restore, so
    // that they follow the restored state.
    const Action putBack = [before = std::make_shared<Cloud::Client::SlotSnapshot>(*Manager::Player)] {
        before->Restore(*Manager::Player);
        Native::Push::Scheduler::SetupTextMessages();
        UserInterface::SoftLoadingViewCloseDown();
    };
    const auto pay = [=](const Record&) {
        Cloud::ReopeningPurchase::Pay(room, nextRoomAvailable, price, stored, putBack);
    };
    DialogueScriptSystem::CreateDialogueScriptIfNeeded(room->ScriptName(), true, nextRoomAvailable, room, pay, false,
                                                       true);
}

// The comparison is strict: a room whose distance equals the limit is not yet overdue. With a
// limit of 1, a room of day 5 would be overdue from elapsed day 7.
bool IsLongOverdue(const Chatroom& room) {
    return Manager::CalculateElapsedDays(true) - room.Day > Constants::ENVIRONMENT::BRANCH_OPEN_MAX_ELAPSED_DAY;
}

std::string BranchMessage(const Chatroom& room) {
    const std::string message = Translation::Get("chatroom.branch_notice_allok");
    if (!IsLongOverdue(room)) return message;
    // One reading of the clock serves both times in the message, so they show the same hour and
    // minute and differ only in the day.
    const auto now = TimeZone::Tracker::GetLocalGameTime(true);
    return message + Translation::GetFormat("chatroom.branch_notice_comeback", Manager::CalculateElapsedDays(true),
                                            now.Hour(), now.Minute(), room.Day + 2, now.Hour(), now.Minute());
}

void ShowNewRoute() {
    Control::NPCProfile::UpdateInfo();
    Level::LoadScene("DayList", false);
    DialogueScriptSystem::ScheduleNextRoomOpen(false, true);
}

// Runs as bundle check, clock, route decision, pictures, backgrounds, day list. The route is
// worked out once at the start, so the check and both loads concern the same one; a checkpoint
// that yields no route keeps the current one.
void PassCheckpoint(const ChatroomPtr& room) {
    const std::string route =
        Control::Route::GetRouteFromCheckpoint(*Manager::Player, room).value_or(Manager::GetCurrentRoute());
    const Action loadBackgrounds = [route] { Level::LoadProfileBundles(route, false, ShowNewRoute); };
    const Action loadPictures = [=] { Level::LoadProfileBundles(route, true, loadBackgrounds); };
    const Action decide = [=] {
        // The record is looked up when this step runs, after the clock has been realigned, and not
        // when the chain is built.
        Manager::UnlockRoomsAfterDetermingRoute(room, Manager::Player->GetCloudScriptByChatroom(room), loadPictures);
    };
    // The clock moves only once the download can no longer be declined.
    Level::CheckBundlesBeforeUnlockRooms(route, [=] {
        // An overdue room of day 5 passes 6 as the day to realign to; otherwise -1 stands in place
        // of a day.
        Manager::Player->CurrentSaveState->RealignGameStartTimeToDay(IsLongOverdue(*room) ? room->Day + 1 : -1, decide);
    });
}

}  // namespace

void LoadChatroom(const ChatroomPtr& room, bool nextRoomAvailable) {
    // Set before the record is requested, so that the selection is already in place when the
    // callback loads the scene.
    ListResolver::SelectedRoom = room;
    ShowLoading();
    Native::Push::Scheduler::SetupTextMessages();
    DialogueScriptSystem::CreateDialogueScriptIfNeeded(
        room->ScriptName(), false, nextRoomAvailable, room,
        [room](const Record& record) { EnterIfAvailable(room, record); });
}

// The balance is checked before anything is reopened, so at that point a refusal only has to close
// the view; the snapshot is needed only from ReopenAndPay onwards.
void OfferBuyBack(const ChatroomPtr& room, bool nextRoomAvailable, int price) {
    const Action confirm = [=] {
        ShowSaving(true);
        Audio::StartSfx(SFX::MUSIC_HARP_DUO_MID);
        Manager::CanConsumeHourglasses(
            price, [=] { ReopenAndPay(room, nextRoomAvailable, price); }, UserInterface::SoftLoadingViewCloseDown);
    };
    Audio::StartSfx(SFX::MUSIC_MARIMBA_HI_ON);
    UserInterface::ShowPopup(Translation::GetFormat("chat.force_participate", price),
                             {.okEvent = confirm, .buyAmount = price});
}

void PlayStory(const ChatroomPtr& room, const Record& record) {
    Audio::StartSfx(SFX::MUSIC_HARP_QUESTION);
    Level::LoadVisualNovel(record, room);
}

void PlayStoryOnlyRoom(const ChatroomPtr& room) {
    const auto play = [room](const Record& record) {
        // In this case the scene is loaded from the room's ArchiveScript and the record is not
        // passed on, though it has been made by then.
        if (Control::Special::CheckSpecialRoute() && room->HasChristmasEnding()) {
            Level::LoadSpecialDialogueScene(room, room->ArchiveScript, false);
        } else {
            Level::LoadVisualNovel(record, room);
        }
    };
    Audio::StartSfx(SFX::MUSIC_HARP_QUESTION);
    DialogueScriptSystem::CreateDialogueScriptIfNeeded(room->ScriptName(), false, true, room, play, true, true);
}

void OfferParty(const ChatroomPtr& room) {
    UserInterface::ShowPopup(Translation::Get("chat.party_room_enter"),
                             {.okEvent = [room] { Level::LoadZkvPartyScene(room); }});
}

// The good ending is the default: only the trigger ANE leads to the normal one.
bool IsIvrelGoodEnding() { return Manager::Player->Heart->Trigger != Constants::ROUTES::CHECKPOINT::ANE; }

void DetermindIvrelEnding(const std::shared_ptr<Partyroom>& room) {
    namespace IVREL = Config::IvrelAfter::RouteScriptFileName;
    using DataModel::eChatRoom;
    using DataModel::NXDataTable;
    const auto ending = IsIvrelGoodEnding() ? room->GoodEnding : room->NormalEnding;
    if (!ending) return;
    // The name of the ending's script picks the table entry; a name other than NORMAL_ENDING gets
    // the good ending's chat. Both early returns come before ShowSaving, so that the view is not
    // left up with nothing to close it.
    const auto chat = ending->Name == IVREL::NORMAL_ENDING
                          ? NXDataTable::GetChatroom(eChatRoom::IVREL_AFTER_4_NORMAL_END, IVREL::NORMAL_ENDING)
                          : NXDataTable::GetChatroom(eChatRoom::IVREL_AFTER_4_GOOD_END, IVREL::GOOD_ENDING);
    if (!chat) return;
    ShowSaving();
    // The record is made under the ending's name for the party room, while the scene shows the
    // chat from the table. That scene is loaded without the record, which is why the record is
    // made current first.
    DialogueScriptSystem::CreateDialogueScriptIfNeeded(ending->Name, false, false, room, [chat](const Record& record) {
        Manager::SetCurrentScript(record);
        Level::LoadDialogueScene(chat);
    });
}

void OfferBranch(const ChatroomPtr& room, bool hasSeenTodaysRooms) {
    if (!hasSeenTodaysRooms) {
        UserInterface::ShowPopup(Translation::Get("chatroom.branch_notice_stop"));
        return;
    }
    const Action save = [] { Level::LoadSaveStateList(Constants::SAVE_STATE::SAVE, true); };
    // Labels and actions are matched by position, so both lists must keep the same order; Cancel
    // has an empty action. Save opens the list of save states without passing the checkpoint.
    UserInterface::ShowSelectPopup(BranchMessage(*room), {"Ok", "Save", "Cancel"},
                                   {[room] { PassCheckpoint(room); }, save, {}});
}

}  // namespace Nimbra::ChatroomList::RoomActions
