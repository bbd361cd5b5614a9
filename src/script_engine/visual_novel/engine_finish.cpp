// What follows the text of a novel in each play mode.
#include "extras/ui/dlc_helper.h"
#include "foundation/config/constants.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/listing.h"
#include "script_engine/chat/engine.h"
#include "script_engine/visual_novel/engine.h"

namespace Nimbra::VisualNovel {
namespace {

using Chat::Command::Controller::Arbiter;
using Cloud::Manager;
using Control::Extra;
using Control::UserInterface;
using Control::LoadingSteps::GoTo;

/// VN_END has handed control back to a chat that has more to say.
bool ChatGoesOn() {
    const auto current = Arbiter::Current;
    // Commands left over after a game over do not count, and without a current controller there is
    // no chat to return to.
    return current && current->CommandEngine.CommandList->HasCommands() && !current->Config.IsGameover;
}

void FinishAfterEnding() {
    // The popup receives the same closing step as its callback, so both paths lead to
    // AfterEndingFinishAction.
    if (Extra::CanGiveNotice) return Engine::ShowAdditionalContentsPopup(Engine::AfterEndingFinishAction);
    Engine::AfterEndingFinishAction();
}

void FinishReplay() {
    // GoTo only prepares the scene change; nothing loads until the action is called, either by
    // UnlockPhotos or directly when saving is not possible.
    const auto leave = GoTo(Extra::GetPreviousExtraScene(true), true);
    Engine::CanSave() ? Engine::UnlockPhotos(leave) : leave();
}

void LeaveEpisode() {
    if (Manager::Player) Manager::Player->DetachScript(Manager::GetCurrentScript());
    GoTo(Constants::LEVELS::DALTORVANE_DLC, true)();
}

void FinishEpisode() {
    const auto record = Manager::GetCurrentScript();
    // Sections count from 1 and episodes from 0: section "3" is episode 2, and a missing record or
    // unreadable section gives episode 0.
    const int episode = Platform::Text::ParseInt(record ? record->Section : "").value_or(1) - 1;
    Extra::DaltorvaneDLCLastPlayEpType = UI::DLCHelper::GetClearedEndingType(episode);
    // An episode not yet both cleared and seen gets the results display, which takes LeaveEpisode
    // as its callback. The other path clears the playing flag before leaving.
    if (!UI::DLCHelper::IsDaltorvaneClearedWithSeen(episode)) {
        return UserInterface::ShowChatResultsDaltorvaneDlcDisplay(episode, LeaveEpisode);
    }
    UserInterface::ShowFinishedMessage([] {
        Extra::IsDaltorvaneDLCPlaying = false;
        LeaveEpisode();
    });
}

}  // namespace

// The order of the checks is their priority, and the first match wins: a chat with commands left
// comes before every kind of ending, and the after-ending mode before a replay. Auto play is
// switched off ahead of them all, so a chat that resumes does not run on by itself.
void Engine::RunFinishedAction() {
    if (Arbiter::Current) Arbiter::Current->Config.AutoPlay = false;
    if (ChatGoesOn()) return Chat::Engine::HideVisualNovel();
    if (Extra::AfterEndingMode) return FinishAfterEnding();
    if (Extra::IsInExtra()) return FinishReplay();
    if (Extra::IsBeHindStory) return UnlockPhotos([] { UserInterface::ShowFinishedMessage(); });
    if (Extra::IsDaltorvaneDLCPlaying) return FinishEpisode();
    // A script that has been saved already gets just the finished message; otherwise the results
    // are displayed.
    if (Manager::HasCurrentVnScriptBeenSaved()) return UserInterface::ShowFinishedMessage();
    UserInterface::ShowChatResultsDisplay(true);
}

void Engine::AfterEndingFinishAction() {
    if (Control::ValentineSpecial::IsValentine || !Control::Special::IsPlayingIvrelRoute()) {
        return Chat::Engine::AfterEndingFinishAction();
    }
    // The steps are nested callbacks because each depends on the one before: the mode is saved,
    // then the route is bootstrapped, then the photos are unlocked, and the main menu comes last.
    Manager::SaveMode(Constants::ROUTES::IVREL, [] {
        Control::GamePlay::Bootstrap(Constants::ROUTES::IVREL,
                                     [] { UnlockPhotos(GoTo(Constants::LEVELS::MAIN_MENU, true)); });
    });
}

void Engine::ShowAdditionalContentsPopup(Platform::Action callback) {
    Chat::Engine::ShowAdditionalContentsPopup(std::move(callback));
}

}  // namespace Nimbra::VisualNovel
