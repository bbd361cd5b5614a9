/*
 * Fills the card of one chatroom, which carries a large and a small version of its bubble. The
 * setters write the same time, title, background and action to both, and
 * SetForceParticipateButtonAction then decides which one is visible. SetButtonState works out the
 * room's look and keeps in IsMarkedAsMint whether it is the open one, which the board reads for
 * its scroll. GetParticipateCost stands apart from the card and depends only on the current route
 * and player.
 */
#include "timeline/chatroom_list/component/room_item.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "game_flow/control/special.h"
#include "interface/sprite_control/chatroom_list.h"
#include "interface/sprite_control/general.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "timeline/chatroom_list/list_plan.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::ChatroomList::Component {

using Cloud::Manager;

RoomItem& RoomItem::SetTimeText(const std::string& text) {
    timeText.SetText(text);
    sTimeText.SetText(text);
    return *this;
}

RoomItem& RoomItem::SetTitleText(const std::string& text) {
    // The username goes in first, so the replacement works on the finished title.
    const std::string title = TextTemporaryTranslation(Chat::Command::Fiddler::Basic::InsertUsername(text));
    titleText.SetText(title);
    sTitleText.SetText(title);
    return *this;
}

std::string RoomItem::TextTemporaryTranslation(const std::string& text) {
    // Only English titles have the Korean form of address replaced; other languages get the text
    // back unchanged.
    if (Localization::Locality::GetLanguage() != Constants::LOCALE::ENGLISH) return text;
    return Platform::Text::Replace(text, "미렐카 씨", "Mirelka");
}

RoomItem& RoomItem::SetImages(const ChatroomPtr& chatroom, bool roomSeen) {
    const auto record = Manager::Player->GetCloudScriptByChatroom(chatroom);
    // Late participants join the picture row once the room is seen. A room with
    // IgnoreLateParticipantMerge is stricter: seen but not forfeited, it shows only its starting
    // participants, and both forfeit flags must be set to add the rest. Without a record none are
    // added.
    const bool sawLateParticipants =
        roomSeen && record &&
        (!chatroom->IgnoreLateParticipantMerge || (record->Forfeited && record->IntentionalForfeited));
    AddThumbnails(participantsContainer, *chatroom, sawLateParticipants, LARGE_PROFILE_PIC_SIZE);
    // The player's photo is added after the others, and only to the large bubble.
    if (Manager::Player->HasParticipatedInChatroom(chatroom)) {
        AddPicture(participantsContainer, Manager::GetProfilePhoto(), "player", LARGE_PROFILE_PIC_SIZE);
    }
    return *this;
}

RoomItem& RoomItem::SetSmallImages(const ChatroomPtr& chatroom, bool roomSeen) {
    // Uses roomSeen alone, so the small bubble can show late participants that the large one
    // withholds.
    AddThumbnails(sParticipantsContainer, *chatroom, roomSeen, SMALL_PROFILE_PIC_SIZE);
    return *this;
}

void RoomItem::AddThumbnails(const Platform::Object& container, const Chatroom& room, bool withLateParticipants,
                             float size) {
    // A copy, so that appending the late participants does not change the chatroom itself.
    auto speakers = room.Participants;
    if (withLateParticipants) std::ranges::copy(room.LateParticipants, std::back_inserter(speakers));
    for (size_t index = 0; index < speakers.size(); ++index) {
        AddPicture(container,
                   SpriteControl::General::ResolveNpcThumbnail(speakers[index], room.Day, room.ParseSection()),
                   std::to_string(index), size);
    }
}

void RoomItem::AddPicture(const Platform::Object& container, const Platform::Sprite& sprite, const std::string& name,
                          float size) {
    const auto picture = Platform::Object::Instantiate("Timeline/Participant", container).As<Platform::Image>();
    // Reads the label back, so SetTimeText must already have run for the name to carry this room's
    // time.
    picture.SetName("Room " + timeText.Text() + " - " + name);
    picture.SetSize({size, size});
    picture.SetSprite(sprite);
}

RoomItem& RoomItem::SetButtonState(const Record& cloudScript, bool roomSeen, bool previousRoomSeen,
                                   bool previousDayFinished, const std::string& chatListButtonType) {
    // The look is cast to int to pick a background, so these two values must agree with the
    // constants; a reordered enum stops the build here.
    static_assert(static_cast<int>(RoomLook::Seen) == Constants::CHATROOM::ROOMITEM_BACKGROUND::SEEN &&
                  static_cast<int>(RoomLook::Locked) == Constants::CHATROOM::ROOMITEM_BACKGROUND::LOCKED);
    // A room without a record counts as not force-available.
    const RoomLook look =
        ResolveRoomLook(roomSeen, cloudScript && cloudScript->ForceAvailable, previousRoomSeen, previousDayFinished);
    IsMarkedAsMint = look == RoomLook::Open;

    const auto background = ResolveBackground(look, chatListButtonType);
    bubbleImage.SetSprite(background);
    sBubbleImage.SetSprite(background);
    Self().Set("open", IsMarkedAsMint);
    // This only ever disables the bubbles: calling SetButtonState again with an open look would
    // not enable them.
    if (look == RoomLook::Locked) SetAsInactive();
    return *this;
}

Platform::Sprite RoomItem::ResolveBackground(RoomLook look, const std::string& chatListButtonType) {
    if (chatListButtonType == "0") return SpriteControl::ChatroomList::GetRoomBackgroundSprite(static_cast<int>(look));
    // A special room keeps its own bubble while locked too, in its seen look; a type without a bubble shows none.
    return GetSpecialRoomSprite(chatListButtonType, look == RoomLook::Open);
}

Platform::Sprite RoomItem::GetSpecialRoomSprite(const std::string& chatListButtonType, bool isMint) {
    static const Constants::TextList kButtonTypes{"secure", "hacker4", "normal"};
    // An unlisted type returns an empty sprite before a resource path is built. A listed one
    // gives, for example, "Rooms/secure_open" or "Rooms/secure_seen".
    if (!kButtonTypes.Contains(chatListButtonType)) return {};
    return Platform::Resources::LoadSprite("Rooms/" + chatListButtonType + (isMint ? "_open" : "_seen"));
}

void RoomItem::SetAsInactive() {
    bubbleButton.SetInteractable(false);
    sBubbleButton.SetInteractable(false);
}

RoomItem& RoomItem::SetButtonAction(const Platform::Action& action) {
    bubbleButton.SetAction(action);
    sBubbleButton.SetAction(action);
    return *this;
}

RoomItem& RoomItem::SetEffectObject(bool isEffectOn) {
    HackerEffect.SetActive(isEffectOn);
    return *this;
}

RoomItem& RoomItem::SetForceParticipateButtonAction(const Record& cloudScript, bool nextRoomAvailable,
                                                    Platform::Action action) {
    // A record outranks nextRoomAvailable. With no record, the room is missed as soon as the next
    // one is available. With a record, it is missed only if forfeited and not made available
    // again, so a forfeited room with ForceAvailable gets its large bubble back.
    const bool isMissed = cloudScript ? cloudScript->Forfeited && !cloudScript->ForceAvailable : nextRoomAvailable;
    bubbleButton.SetActive(!isMissed);
    sBubbleButton.SetActive(isMissed);
    hourglassButton.SetActive(isMissed);
    hourglassButton.SetAction(std::move(action));
    return *this;
}

int RoomItem::GetParticipateCost() {
    namespace COST = Constants::HOURGLASS_COST::CHAT;
    using Event::eContentType;
    const auto serverPrice = [](eContentType type, int fallback) {
        return Event::EventManager::GetHourGlassCost(type, Event::eContentValueType::participateCost, fallback);
    };
    const std::string route = Manager::GetCurrentRoute();
    // The two seasonal routes are tested first and win over the player's story mode. Another Story
    // and the Ivrel after story use fixed prices; the other cases ask the event manager and hand
    // it a constant as fallback.
    if (Control::Special::IsAprilFoolsRoute(route))
        return serverPrice(eContentType::aprilfool_dlc, COST::APRILFOOLS::FORCE_PARTICIPATE);
    if (Control::Special::IsChristmasRoute(route))
        return serverPrice(eContentType::christmas_dlc, COST::CHRISTMAS::FORCE_PARTICIPATE);
    if (Manager::Player->IsAnotherStory()) return COST::ANOTHER_STORY::FORCE_PARTICIPATE;
    if (Manager::Player->IsIvrelAfter()) return COST::IVREL_AFTER::FORCE_PARTICIPATE;
    return serverPrice(eContentType::caual, COST::ORIGINAL::FORCE_PARTICIPATE);
}

}  // namespace Nimbra::ChatroomList::Component

NIMBRA_COMPONENT(Nimbra::ChatroomList::Component::RoomItem)
