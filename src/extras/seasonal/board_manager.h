#pragma once

#include "platform/engine.h"

namespace Nimbra::Seasonal {

namespace Component {
class ReuseScroll;
}

/// The list of seasonal stories, and beside it the rooms of the one that is open.
class BoardManager : public Platform::Component {
public:
    void Awake() override;
    void Start() override;
    void ChangeChatroomList(const std::string& key);

private:
    void ChangeSeasonalTitleList() { ShowPanel(false); }
    void ShowPanel(bool chatrooms);
    void BackButtonClick();
    void ReopenViewedStory();
    Platform::Routine LoadSeasonalProfile(std::string bundleName);

    Platform::Button backButton{this, "backButton"};
    Platform::Object _scrollContent{this, "storyCards"};
    Platform::ScrollView _SeasonalListRect{this, "storyList"};
    Platform::Link<Seasonal::Component::ReuseScroll> _ChatroomListRect{this, "chatroomList"};
    bool _isChatroomViewing = false;
};

}  // namespace Nimbra::Seasonal
