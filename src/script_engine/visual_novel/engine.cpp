/*
 * Runs the visual-novel stage: it shows and hides the whole view, wires the buttons and gives the
 * rest of the program static access to the parts. Awake claims the single instance and creates the
 * command invoker, and Show points that invoker at the Arbiter's current controller and enables
 * it. The taps do not advance the text themselves; they set flags in the controller's Config, and
 * the skip caption is redrawn from those flags.
 */
#include "script_engine/visual_novel/engine.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "interface/control/audio.h"
#include "platform/text.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/visual_novel.h"
#include "script_engine/chat/command/invoker.h"
#include "script_engine/config/chat_constants.h"
#include "script_engine/visual_novel/component/speaker_box.h"
#include "script_engine/visual_novel/component/standing_container.h"
#include "script_engine/visual_novel/log_window.h"

namespace Nimbra::VisualNovel {

using Chat::Command::Controller::Arbiter;

void Engine::Awake() {
    // A second engine destroys itself here, so the first keeps the instance and the second gets no
    // invoker.
    if (instance) return Destroy();
    instance = this;
    commandInvoker = Chat::Command::Invoker::Create(Self(), nullptr);
}

void Engine::OnEnable() { ShowSkipStatus(); }

void Engine::Start() {
    snowObject.Hide();
    if (const auto novel = Arbiter::VisualNovelController) {
        // Without ShowOnStart, the invoker is not driven until something else calls Show.
        if (novel->ShowOnStart) Show();
        for (const auto& button : {continueButton1, continueButton2}) button.SetAction(Guard([this] { Continue(); }));
        novel->Config.AutoPlay = false;
        skipButton.SetAction(Guard([this] { ControlSkipStatus(); }));
    }
    logButton.SetAction(Guard([this] { logWindow->Show(); }));
    // The way back to the script selection appears only in testing mode, and not in extra mode.
    backButton.SetActive(!Control::Extra::ExtraMode && Control::GamePlay::InTestingMode);
    backButton.SetAction([] { Platform::Scenes::Load(Constants::LEVELS::SCRIPT_SELECT); });
    speakerBox->SetActivate(false);
}

void Engine::OnDestroy() {
    using AssetBundleSystem::AssetBundleManager;
    AssetBundleManager::Unload(AssetBundleManager::BundleType::Voice);
    AssetBundleManager::Unload(AssetBundleManager::BundleType::BIG_IMAGE);
}

void Engine::Show() {
    Self().Show();
    if (commandInvoker) {
        // The controller is read at each show, so the invoker works on whichever one the Arbiter
        // holds at that moment.
        commandInvoker->Drive(Arbiter::VisualNovelController);
        commandInvoker->SetEnabled(true);
    }
    Arbiter::InStoryMode = true;
}

void Engine::Hide() {
    Self().Hide();
    if (commandInvoker) commandInvoker->SetEnabled(false);
    Arbiter::InStoryMode = false;
    // The text is emptied too, so the last line does not reappear when the box is next activated.
    speakerBox->SetActivate(false).SetContentText("");
}

// While a choice waits, a tap on continue or skip would let the lines after the choice run without an answer, so
// both wait for the answer.
void Engine::Continue() {
    const auto novel = Arbiter::VisualNovelController;
    if (!novel || novel->AwaitsAnswer) return;
    // A tap on continue also ends skipping, which is why the caption is refreshed below.
    novel->Config.IsSkipping = false;
    novel->Config.CanContinue = true;
    ShowSkipStatus();
}

void Engine::ControlSkipStatus() {
    const auto novel = Arbiter::VisualNovelController;
    if (!novel || novel->AwaitsAnswer) return;
    Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_GLASS_HI_NOTE);
    novel->Config.IsSkipping = !novel->Config.IsSkipping;
    // Auto play goes off whichever way the toggle turns, so stopping a skip does not fall back
    // into it.
    novel->Config.AutoPlay = false;
    ShowSkipStatus();
}

void Engine::ShowSkipStatus() {
    const auto novel = Arbiter::VisualNovelController;
    // Without a controller the caption is "Skip", as when nothing is being skipped.
    SetSkipText(novel && novel->Config.IsSkipping ? "Stop" : "Skip");
}

void Engine::SetSkipText(const std::string& text) { skipButton.Set("caption", text); }

// Changes the caption alone; IsSkipping in the controller's Config stays as it is.
void Engine::ResetSkipButtonImage() {
    if (instance) instance->SetSkipText("Skip");
}

// Gives null while there is no engine, so callers have to check the result, as with the two
// accessors below.
Platform::Ref<Component::StandingContainer> Engine::StandingContainer() {
    return instance ? instance->standingContainer.Get() : nullptr;
}

Platform::Ref<Component::SpeakerBox> Engine::SpeakerBox() { return instance ? instance->speakerBox.Get() : nullptr; }

Platform::Ref<LogWindow> Engine::LogWindow() { return instance ? instance->logWindow.Get() : nullptr; }

void Engine::ToggleSpeakerBox(const std::string& state) {
    namespace State = Constants::CHAT::COMMAND::SPEAKER_BOX;
    const auto wanted = Platform::Text::ToLower(state);
    // Case does not matter, so "Show" works like "show"; any other word leaves the box as it is.
    if (instance && (wanted == State::SHOW || wanted == State::HIDE))
        instance->speakerBox->SetActivate(wanted == State::SHOW);
}

void Engine::ShowSnow(bool show) {
    if (instance) instance->snowObject.SetActive(show);
}

}  // namespace Nimbra::VisualNovel

NIMBRA_COMPONENT(Nimbra::VisualNovel::Engine)
