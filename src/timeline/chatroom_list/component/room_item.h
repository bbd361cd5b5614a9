/*
 * Declares the chatroom card, whose chained setters are meant for one pass over a freshly made
 * item. Some setters use what earlier ones stored, so their order is not free. The static helpers
 * need no card, so a price or a bubble can be worked out without one.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/timeline_fwd.h"
#include "platform/engine.h"
#include "timeline/chatroom_list/list_plan.h"

namespace Nimbra::Cloud::Save {
// A forward declaration is enough, as the header only holds the script through a shared_ptr.
class Script;
}

namespace Nimbra::ChatroomList::Component {

/// One chatroom. A missed room shows a small bubble, and beside it the button that buys it back.
class RoomItem : public Platform::Component {
public:
    using Record = std::shared_ptr<Cloud::Save::Script>;

    static constexpr char kTemplate[] = "Timeline/RoomItem";
    // Both sizes are used as width and height, so participant pictures are square.
    static constexpr float SMALL_PROFILE_PIC_SIZE = 35;
    static constexpr float LARGE_PROFILE_PIC_SIZE = 49;

    RoomItem& SetTimeText(const std::string& text);
    RoomItem& SetTitleText(const std::string& text);
    // Adds pictures without removing earlier ones, so a second call on the same card would double
    // them; SetSmallImages behaves alike.
    RoomItem& SetImages(const ChatroomPtr& chatroom, bool roomSeen);
    RoomItem& SetSmallImages(const ChatroomPtr& chatroom, bool roomSeen);
    // The record may be null here and in SetForceParticipateButtonAction, and each treats that
    // case in its own way.
    RoomItem& SetButtonState(const Record& cloudScript, bool roomSeen, bool previousRoomSeen, bool previousDayFinished,
                             const std::string& chatListButtonType);
    // Gives both bubbles the same action, so it does not matter which is showing.
    RoomItem& SetButtonAction(const Platform::Action& action);
    RoomItem& SetEffectObject(bool isEffectOn);
    RoomItem& SetForceParticipateButtonAction(const Record& cloudScript, bool nextRoomAvailable,
                                              Platform::Action action);
    // Returns nothing, so it cannot sit in the middle of a chain.
    void SetAsInactive();

    /// The price of a missed room on the current route.
    static int GetParticipateCost();
    /// The bubble of a room in that look; "0" is the default type.
    static Platform::Sprite ResolveBackground(RoomLook look, const std::string& chatListButtonType);
    // The result is empty for a type without a bubble of its own.
    static Platform::Sprite GetSpecialRoomSprite(const std::string& chatListButtonType, bool isMint);
    static std::string TextTemporaryTranslation(const std::string& text);

    /// This is the room to play next.
    bool IsMarkedAsMint = false;

private:
    void AddThumbnails(const Platform::Object& container, const Chatroom& room, bool withLateParticipants, float size);
    void AddPicture(const Platform::Object& container, const Platform::Sprite& sprite, const std::string& name,
                    float size);

    Platform::Button bubbleButton{this, "bubbleButton"};
    Platform::Image bubbleImage{this, "bubbleImage"};
    Platform::Object participantsContainer{this, "participantsContainer"};
    Platform::Label timeText{this, "timeText"};
    Platform::Label titleText{this, "titleText"};
    // The five members from here on repeat the five above for the small bubble, so a change to one
    // set usually needs the same in the other.
    Platform::Button sBubbleButton{this, "sBubbleButton"};
    Platform::Image sBubbleImage{this, "sBubbleImage"};
    Platform::Object sParticipantsContainer{this, "sParticipantsContainer"};
    Platform::Label sTimeText{this, "sTimeText"};
    Platform::Label sTitleText{this, "sTitleText"};
    Platform::Button hourglassButton{this, "hourglassButton"};
    Platform::Object HackerEffect{this, "HackerEffect"};
};

}  // namespace Nimbra::ChatroomList::Component
