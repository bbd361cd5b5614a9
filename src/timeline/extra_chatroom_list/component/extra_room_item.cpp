/*
 * Fills one chatroom row of the replay list through chained setters, masking the texts and leaving
 * out the pictures while no version of the room has been played. The caller has to keep an order.
 * The time text goes in before the images, which take their object names from it, and the row is
 * made inactive before the button actions are set, since those setters test the flag at the moment
 * of the call.
 */
#include "timeline/extra_chatroom_list/component/extra_room_item.h"

#include "foundation/chatroom_list/chatroom.h"
#include "interface/sprite_control/general.h"
#include "platform/text.h"
#include "progress/append.h"
#include "script_engine/chat/command/fiddler/basic.h"

namespace Nimbra::ExtraChatroomList::Component {
namespace {

constexpr char kUnknown[] = "???";

}  // namespace

ExtraRoomItem& ExtraRoomItem::SetTimeText(const std::string& text, Versions played) {
    timeText.SetText(played.Any() ? text : kUnknown);
    return *this;
}

ExtraRoomItem& ExtraRoomItem::SetTitleText(const std::string& text, Versions played) {
    titleText.SetText(played.Any() ? Chat::Command::Fiddler::Basic::InsertUsername(text) : kUnknown);
    return *this;
}

ExtraRoomItem& ExtraRoomItem::SetImages(const ChatroomList::Chatroom& room, Versions played) {
    if (!played.Any()) return *this;
    // Copied, so that adding the late participants leaves the room's own list as it was.
    auto speakers = room.Participants;
    Append(speakers, room.LateParticipants);
    for (size_t index = 0; index < speakers.size(); ++index) {
        const auto picture =
            Platform::Object::Instantiate("Timeline/Participant", participantsContainer).As<Platform::Image>();
        picture.SetName(Platform::Text::Format("Room {0} - {1}", timeText.Text(), index));
        picture.SetSize({LARGE_PROFILE_PIC_SIZE, LARGE_PROFILE_PIC_SIZE});
        picture.SetSprite(SpriteControl::General::ResolveNpcThumbnail(speakers[index], room.Day, room.ParseSection()));
    }
    return *this;
}

ExtraRoomItem& ExtraRoomItem::SetButtonState(const ChatroomList::Chatroom& room, Versions played) {
    // Each version unlocks its own button: a room played as absent alone opens the first and
    // disables the second.
    absentButton.SetInteractable(played.absent);
    participationButton.SetInteractable(played.participation);
    if (room.Section == "empty") Self().Hide();
    return *this;
}

ExtraRoomItem& ExtraRoomItem::SetAbsentButtonAction(Platform::Action action, bool absent) {
    if (activeState && absent) absentButton.SetAction(std::move(action));
    return *this;
}

ExtraRoomItem& ExtraRoomItem::SetParticipationButtonAction(Platform::Action action, bool participation) {
    if (activeState && participation) participationButton.SetAction(std::move(action));
    return *this;
}

// An action bound earlier stays bound, as nothing is cleared on the buttons here.
ExtraRoomItem& ExtraRoomItem::SetAsInactive() {
    activeState = false;
    return *this;
}

}  // namespace Nimbra::ExtraChatroomList::Component

NIMBRA_COMPONENT(Nimbra::ExtraChatroomList::Component::ExtraRoomItem)
