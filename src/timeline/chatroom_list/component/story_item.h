#pragma once

#include "platform/engine.h"

namespace Nimbra::ChatroomList::Component {

/// The button of a room's visual-novel part.
class StoryItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "Timeline/StoryItem";

    void SetButtonSprites(const Platform::Sprite& idle, const Platform::Sprite& hover);
    /// An empty title leaves the general caption.
    void SetTitleText(const std::string& title);
    void SetButtonAction(Platform::Action action);
    void SetAsInactive();
    void SetAsSeen();

    bool isSeen = false;
    Platform::Button button{this, "button"};

private:
    Platform::Image frameImage{this, "frameImage"};
    Platform::Image idleImage{this, "idleImage"};
    Platform::Image hoverImage{this, "hoverImage"};
};

}  // namespace Nimbra::ChatroomList::Component
