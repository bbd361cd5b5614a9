/*
 * Declares a row that shows one chatroom of the replay list and offers its absent and
 * participation versions. The setters return the row itself, so a caller can build it in one
 * chained statement.
 */
#pragma once

#include <string>

#include "platform/engine.h"
#include "timeline/extra_chatroom_list/replay_rules.h"

namespace Nimbra::ExtraChatroomList::Component {

/// One chatroom with a button for each of its versions. A room that was never played gives nothing away.
class ExtraRoomItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "Replay/ExtraRoomItem";
    // Used for both width and height, so the pictures are square.
    static constexpr float LARGE_PROFILE_PIC_SIZE = 49;

    ExtraRoomItem& SetTimeText(const std::string& text, Versions played);
    ExtraRoomItem& SetTitleText(const std::string& text, Versions played);
    ExtraRoomItem& SetImages(const ChatroomList::Chatroom& room, Versions played);
    ExtraRoomItem& SetButtonState(const ChatroomList::Chatroom& room, Versions played);
    ExtraRoomItem& SetAbsentButtonAction(Platform::Action action, bool absent);
    ExtraRoomItem& SetParticipationButtonAction(Platform::Action action, bool participation);
    ExtraRoomItem& SetAsInactive();

private:
    // Starts true and can be turned false but not back; while false, neither button is given an
    // action.
    bool activeState = true;
    Platform::Object participantsContainer{this, "participantsContainer"};
    Platform::Button absentButton{this, "absentButton"};
    Platform::Button participationButton{this, "participationButton"};
    Platform::Label timeText{this, "timeText"};
    Platform::Label titleText{this, "titleText"};
};

}  // namespace Nimbra::ExtraChatroomList::Component
