// The commands that hand the screen to a visual novel or a movie, and back.

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/npc_profile.h"
#include "interface/control/user_interface.h"
#include "interface/video/youtube_mng.h"
#include "script_engine/animate/control.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/command/controller/visual_novel.h"
#include "script_engine/chat/command/foundation/branch.h"
#include "script_engine/chat/command/foundation/play_good_ending_movie.h"
#include "script_engine/chat/command/foundation/vn_end.h"
#include "script_engine/chat/command/foundation/vn_start.h"
#include "script_engine/chat/engine.h"
#include "script_engine/script_select/board_manager.h"

namespace Nimbra::Chat::Command::Foundation {
namespace {

using Control::GamePlay;
using Control::UserInterface;
using Controller::Arbiter;
using Localization::Translation;

constexpr int kHighQuality = 720;
constexpr int kLowQuality = 360;

// Reuses the registered visual-novel controller when there is one: it is reset for the room before
// the new lines are queued. Otherwise a new one gets the lines through its constructor and is
// registered as current.
void MakeNovelCurrent(Archive::Lines lines, const ChatroomList::ChatroomPtr& room) {
    if (const auto novel = Arbiter::VisualNovelController) {
        novel->Reset(room);
        Arbiter::ChangeCurrentController(novel);
        novel->Requeue(std::move(lines));
    } else {
        Arbiter::SetAndGetCurrentController(
            std::make_shared<Controller::VisualNovel>(std::move(lines), false, std::nullopt, room));
    }
}

// An active room decides which bundles are loaded. In testing mode, or with no room, the file,
// archive and section active in the script chooser decide instead. Either way `loaded` is handed
// on to the loader.
Platform::Routine LoadNovelBundles(const ChatroomList::ChatroomPtr& room, Platform::Action loaded) {
    using Chooser = ScriptSelect::BoardManager;
    if (room && !GamePlay::InTestingMode) return Control::Level::LoadVnAssetBundles(room, std::move(loaded));
    return Control::Level::LoadVnAssetbundles(Chooser::ActiveBaseFileName, Chooser::ActiveArchiveFileName,
                                              Chooser::ActiveSection, std::move(loaded));
}

// Sets the flag on both controllers, whichever of them is playing; one that is not registered is
// skipped.
void SetCanContinue(bool canContinue) {
    if (Arbiter::VisualNovelController) Arbiter::VisualNovelController->Config.CanContinue = canContinue;
    if (Arbiter::MessengerController) Arbiter::MessengerController->Config.CanContinue = canContinue;
}

}  // namespace

void Branch::Perform() {
    if (const auto novel = Arbiter::VisualNovelController) novel->BranchOff();
}

VnStart::VnStart(std::string uid) : uniqueId(std::move(uid)) {}

void VnStart::Perform() {
    const auto messenger = Arbiter::MessengerController;
    // These checks and the empty test below come before any change, so a block without lines
    // leaves the chat running as it was.
    if (!messenger || !Archive::Stem::VisualNovelManager().HasUidSection(uniqueId)) return;
    auto lines = messenger->GetVnCommands(uniqueId);
    if (lines.empty()) return;

    // Holds the chat while the novel plays; VnEnd::Perform sets the flag back to true.
    messenger->Config.CanContinue = false;
    const auto room = ChatroomList::Chatroom::ActiveChatroom;
    MakeNovelCurrent(std::move(lines), room);
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_data"));
    // The loading is queued, so Perform returns before it is done. The loading view opened above
    // stays until the callback has faded in and shown the novel.
    Threading::MainThread::EnqueueCoroutine(LoadNovelBundles(room, [] {
        Animate::Control::FadeIn();
        Chat::Engine::ShowVisualNovel();
        UserInterface::SoftLoadingViewCloseDown();
    }));
    if (Chat::Engine::instance) Chat::Engine::instance->BackGround.SetDrawn(true);
}

void VnEnd::Perform() {
    if (!Arbiter::VisualNovelController) return;
    // Comes before the messenger check, so the standings go even when there is no chat to return
    // to.
    Arbiter::VisualNovelController->DismissStandings();
    const auto messenger = Arbiter::MessengerController;
    if (!messenger) return;
    if (GamePlay::InTolvekAfterEnding) {
        ++GamePlay::InTolvekAfterProfileSequence;
        Control::NPCProfile::TolvekAfterEndingProfileUpdate(GamePlay::InTolvekAfterSectionIndex + 1);
    }
    // The reverse of VnStart::Perform: the messenger becomes current again and may continue.
    Arbiter::ChangeCurrentController(messenger);
    messenger->Config.CanContinue = true;
}

// The argument is read from Content because the parameter has already been moved into the base.
// The address is looked up here, once, when the command is built.
PlayGoodEndingMovie::PlayGoodEndingMovie(std::string content)
    : BaseCommand(std::move(content)), endingMovie(DataModel::NXDataTable::GetEndingMovieUrl(Argument(Content))) {}

void PlayGoodEndingMovie::Perform() {
    const auto player = Platform::Object::FindComponent<YoutubeMng>();
    if (!player) return;

    if (Arbiter::VisualNovelController) Arbiter::VisualNovelController->Config.IsSkipping = false;
    // From here the script waits. Each of the three answers carries `release`: the two qualities
    // hand it to PlayVideo, and declining runs it directly.
    SetCanContinue(false);
    const Platform::Action release = player->Guard([] { SetCanContinue(true); });
    // Calling `play` starts no video; it builds the action for one quality. The inner lambda
    // copies the address, quality and release, because the popup can run it after Perform has
    // returned and its locals are gone.
    const auto play = [&](int quality) -> Platform::Action {
        return player->Guard([=, url = endingMovie] { player->PlayVideo(url, quality, true, {}, release); });
    };
    // Labels and actions are paired by position, so both lists must keep the same order.
    UserInterface::ShowSelectPopup(
        Translation::Get("select.desc_video"),
        {Translation::Get("select.sel_high_quality"), Translation::Get("select.sel_low_quality"),
         Translation::Get("select.sel_not_play")},
        {play(kHighQuality), play(kLowQuality), release}, {}, false);
}

}  // namespace Nimbra::Chat::Command::Foundation
