/*
 * Sets the pictures, title, action and state of a story button. Inactive and seen are independent:
 * the board may apply both to one item.
 */
#include "timeline/chatroom_list/component/story_item.h"

#include "interface/sprite_control/chatroom_list.h"

namespace Nimbra::ChatroomList::Component {

void StoryItem::SetButtonSprites(const Platform::Sprite& idle, const Platform::Sprite& hover) {
    idleImage.SetSprite(idle);
    hoverImage.SetSprite(hover);
}

void StoryItem::SetTitleText(const std::string& title) { Self().Set("title", title); }

void StoryItem::SetButtonAction(Platform::Action action) { button.SetAction(std::move(action)); }

void StoryItem::SetAsInactive() {
    using Sprites = SpriteControl::ChatroomList;
    // Neither the grey colour nor the frame is ever restored here, so this is a one-way step for
    // the item.
    button.SetInteractable(false);
    idleImage.SetColor(Platform::Color::Grey());
    frameImage.SetSprite(Sprites::GetVnRoomBackgroundSprite(Sprites::VnRoomState::Inactive));
}

void StoryItem::SetAsSeen() {
    // Kept as a member besides the template's flag, because the board reads it to decide whether
    // the story is next to play.
    isSeen = true;
    Self().Set("seen", true);
}

}  // namespace Nimbra::ChatroomList::Component

NIMBRA_COMPONENT(Nimbra::ChatroomList::Component::StoryItem)
