#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::AfterEnding {

class tolvekAfterEndingPanel;

/// The after-ending hub: a list of frames, and the panels behind them.
class BoardManager : public Platform::Component {
public:
    enum class PANEL { TOLVEK_AFTERENDING, CHARACTER_ENDING, SECRET_ENDING, FREE_TALK, LIST };
    enum class BACKGROUND_TYPE { CHARACTER, NORMAL };

    void Awake() override;
    void Start() override;

    /// The click of a frame.
    void SetButtonAction(const std::string& endingType);
    /// Takes over from a change that is under way.
    void StartChangePanel(PANEL panel, BACKGROUND_TYPE backgroundType);
    void LoadPreviouseScene();

    /// A character's code, "se1" or "se2".
    std::string selectedEndingType;
    Platform::Link<tolvekAfterEndingPanel> tolvekPanel{this, "tolvekPanel"};

private:
    void SetUpFrames();
    void ReopenPanel();
    /// Opens the panel of the character that `request` names, and empties the request.
    void OpenRequestedPanel(std::string& request, PANEL panel);
    void DoInitFadeIn();
    void FadeInOut(PANEL panel, const std::string& backgroundName);
    void DressStage(PANEL panel, const std::string& backgroundName);
    void SlidePicture(bool onStage);
    void SetPanelActive(PANEL panel);
    void ListenForBackKey();

    Platform::Object listPanel{this, "listPanel"};
    Platform::Object characterPanel{this, "characterPanel"};
    Platform::Object secretPanel{this, "secretPanel"};
    Platform::Object freeTalkPanel{this, "freeTalkPanel"};
    Platform::Object starEffect{this, "starEffect"};
    Platform::Object background{this, "background"};
    Platform::Image backgroundPicture{this, "backgroundPicture"};
    Platform::Object fadeImage{this, "fadeImage"};
    Platform::Button backButton{this, "backButton"};
    Platform::Sprite defaultBackground;
    /// Tells the latest panel change from one whose background has arrived too late.
    int changeCount = 0;
};

}  // namespace Nimbra::AfterEnding
