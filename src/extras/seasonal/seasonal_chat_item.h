#pragma once

#include "foundation/timeline_fwd.h"
#include "platform/engine.h"

namespace Nimbra::Seasonal::Component {

/// A row of a seasonal story's list. It is bound to one room after another as the list scrolls.
class SeasonalChatItem : public Platform::Component {
public:
    /// Both the bundle and the prefix of the pictures in a room that has none of its own.
    static constexpr char kDefaultProfile[] = "default";
    static std::string ProfileBundle(const std::string& bundleName);

    /// Rooms are numbered from 1.
    SeasonalChatItem& SetSection(int number);
    SeasonalChatItem& SetTitle(const std::string& text);
    /// Makes a picture slot for each of `NAMES::ALL_CHARACTERS`.
    SeasonalChatItem& SetProfile();
    SeasonalChatItem& SetProfileList(const std::string& storyKey, const ChatroomList::Chatroom& room);
    /// The button first hands the row's pictures to the chat. The action gets the room's number.
    SeasonalChatItem& SetEnterButtonAction(Platform::Callback<int> action);

private:
    int _section = 0;
    std::vector<Platform::Image> _profileImageList;
    Platform::Label _sectionText{this, "sectionText"};
    Platform::Label _titleText{this, "titleText"};
    Platform::Object _profilesTrans{this, "profiles"};
    Platform::Button _enterButton{this, "enterButton"};
};

}  // namespace Nimbra::Seasonal::Component
