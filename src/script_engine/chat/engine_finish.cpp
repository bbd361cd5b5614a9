// What the finish button does in each play mode.

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/save/user.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/engine.h"

namespace Nimbra::Chat {
namespace {

namespace Levels = Constants::LEVELS;
using Command::Controller::Arbiter;
using Control::Extra;
using Control::GamePlay;
using Control::UserInterface;
using Platform::Action;

/// The sound marks of the Tolvek after story's endings follow those of its four episodes.
constexpr int kTolvekEpisodes = 4;

// The action keeps just the pointer, so the name must outlive it, as a constant does.
Action Load(const char* scene) {
    return [scene] { Control::Level::LoadScene(scene); };
}

void ShowFinishedMessage() { UserInterface::ShowFinishedMessage(); }

void ShowResults() { UserInterface::ShowChatResultsDisplay(false); }

// A pending notice goes first and takes the ending step as its callback; without one the step runs
// at once.
void FinishAfterEnding() {
    if (Extra::CanGiveNotice) return Engine::ShowAdditionalContentsPopup(Engine::AfterEndingFinishAction);
    Engine::AfterEndingFinishAction();
}

// When nothing can be saved this goes straight back to the list. Otherwise UnlockPhotos receives
// the current controller's GoBackAction, or null if there is no controller.
void FinishReplay() {
    if (!Engine::CanSave()) return Control::Level::LoadScene(Levels::EXTRA_CHATROOM_LIST);
    Engine::UnlockPhotos(Arbiter::Current ? Arbiter::Current->Config.GoBackAction : nullptr);
}

void FinishEventChatroom() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Control::Level::LoadModeSelect();
}

// Runs as the callback of the finished message. The loading view goes up before UnlockPhotos is
// called, and the judging is handed to that call as its follow-up.
void JudgeTolvekEpisode() {
    UserInterface::ShowAndGetSoftLoadingView(Localization::Translation::Get("loading.save_data"), true);
    Engine::UnlockPhotos(UserInterface::CheckJudgePoint);
}

void RecordTolvekEnding() {
    // Section indexes run on from the episodes, so index 6 gives mark 6 - 4 = 2.
    UserInterface::SetSoundTolvekAfterEnding(GamePlay::InTolvekAfterSectionIndex - kTolvekEpisodes, "1");
    if (const auto player = Cloud::Manager::Player)
        player->MultiAttemptSaveAsync(player->User, Load(Levels::AFTER_ENDING));
}

}  // namespace

void Engine::ActivateFinishButton() {
    if (!instance) return;
    // The action is picked now and not at the tap, so a later change of play mode doesn't alter
    // it. The branches inside the chosen function, such as those of AfterEndingFinishAction, are
    // still judged at the tap.
    instance->finishButton.SetAction(instance->ChooseFinishAction());
    instance->finishButton.Show();
}

// The first match wins, so the order is a ranking: a seasonal story returns to its own scene even
// if an extra mode is set as well. The test for a player has to stay ahead of the code that reads
// the player's record.
Action Engine::ChooseFinishAction() {
    const auto player = Cloud::Manager::Player;
    if (!player) return ShowFinishedMessage;
    if (GamePlay::InSeasonal) return Load(Levels::SEASONAL);
    if (Extra::AfterEndingMode) return FinishAfterEnding;
    if (Extra::IsInExtra()) return FinishReplay;
    if (Arbiter::MessengerController && Arbiter::MessengerController->Config.IsEventChatRoom) {
        // Awake gives this label the exit wording for seasonal stories only, so an event chatroom
        // gets it here.
        saveAndExitText.SetText(Localization::Translation::Get("chat.exit"));
        return FinishEventChatroom;
    }
    const auto& record = player->CurrentScript;
    // ForceAvailable outweighs the other marks: a script that is both seen and forced available
    // still leads to the results, as does a missing record.
    const bool replayed = record && !record->ForceAvailable && (record->Seen || record->Forfeited);
    return replayed ? ShowFinishedMessage : ShowResults;
}

void Engine::ShowAdditionalContentsPopup(Action callback) {
    const bool valentine = Control::ValentineSpecial::IsValentine;
    UserInterface::ShowAdditionalContentsPopup(true, valentine, false, valentine, std::move(callback));
}

// The first match decides here too. A Tolvek episode that was already seen skips its branch, and
// unless InTolvekAfterEnd is set it ends like any other after story, by way of CanSave.
void Engine::AfterEndingFinishAction() {
    if (Control::ValentineSpecial::IsValentine) {
        UnlockPhotos(Load(Levels::SPECIAL));
    } else if (GamePlay::InTolvekAfterEpisode && !GamePlay::InTolvekAfterEpisodeSeen) {
        UserInterface::ShowFinishedMessage(JudgeTolvekEpisode);
    } else if (GamePlay::InTolvekAfterEnd) {
        UnlockPhotos(RecordTolvekEnding);
    } else if (CanSave()) {
        UnlockPhotos(Load(Levels::AFTER_ENDING));
    } else {
        Control::Level::LoadScene(Levels::AFTER_ENDING);
    }
}

}  // namespace Nimbra::Chat
