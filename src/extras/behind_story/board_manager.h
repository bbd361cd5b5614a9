#pragma once

#include "platform/engine.h"

namespace Nimbra::BeHindStory {

/// Nerith's behind stories: a list of episodes, and the free talks that open once all of them are open.
class BoardManager : public Platform::Component {
public:
    enum class PANEL { EPISODE_LIST, FREE_TALK };

    /// Whose stories these are.
    static constexpr char kOwner[] = "r";

    void Awake() override;
    void Start() override;

    void StartChangePanel(PANEL panel);
    void LoadPreviouseScene();

private:
    void SetPanelActive(PANEL panel);
    void ShowFreetalkOpenNotice();
    void ListenForBackKey();

    Platform::Object episodePanel{this, "episodePanel"};
    Platform::Object freeTalkPanel{this, "freeTalkPanel"};
    Platform::Object backgroundPicture{this, "backgroundPicture"};
    Platform::Object fadeImage{this, "fadeImage"};
    Platform::Button backButton{this, "backButton"};
};

}  // namespace Nimbra::BeHindStory
