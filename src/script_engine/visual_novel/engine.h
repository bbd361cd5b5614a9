#pragma once

#include "platform/engine.h"
#include "script_engine/discussion/base_engine.h"

namespace Nimbra::Chat::Command {
class Invoker;
}

namespace Nimbra::VisualNovel {

class LogWindow;

namespace Component {
class SpeakerBox;
class StandingContainer;
}  // namespace Component

/// Shows visual-novel text, as a scene of its own or as the overlay of a chat. In QML: `NovelStage`.
/// The static operations act on `instance`, and do nothing without one.
class Engine : public Discussion::BaseEngine {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void ControlSkipStatus();
    /// "Skip" or "Stop".
    void SetSkipText(const std::string& text);

    static Platform::Ref<Nimbra::VisualNovel::Component::StandingContainer> StandingContainer();
    static Platform::Ref<Nimbra::VisualNovel::Component::SpeakerBox> SpeakerBox();
    static Platform::Ref<Nimbra::VisualNovel::LogWindow> LogWindow();
    /// "show" or "hide".
    static void ToggleSpeakerBox(const std::string& state);
    static void ShowSnow(bool show);
    static void ResetSkipButtonImage();

    // What follows the text in each play mode (engine_finish.cpp).
    static void RunFinishedAction();
    static void AfterEndingFinishAction();
    static void ShowAdditionalContentsPopup(Platform::Action callback);

    static inline Platform::Ref<Engine> instance;

private:
    void ShowSkipStatus();
    void Continue();

    Platform::Link<Nimbra::VisualNovel::Component::StandingContainer> standingContainer{this, "standingContainer"};
    Platform::Link<Nimbra::VisualNovel::Component::SpeakerBox> speakerBox{this, "speakerBox"};
    Platform::Link<Nimbra::VisualNovel::LogWindow> logWindow{this, "logWindow"};
    Platform::Button continueButton1{this, "continueButton1"};
    Platform::Button continueButton2{this, "continueButton2"};
    Platform::Button skipButton{this, "novelSkipButton"};
    Platform::Button logButton{this, "logButton"};
    Platform::Button backButton{this, "developerBackButton", Platform::Optional};
    Platform::Object snowObject{this, "snowObject"};
    Platform::Ref<Chat::Command::Invoker> commandInvoker;
};

}  // namespace Nimbra::VisualNovel
