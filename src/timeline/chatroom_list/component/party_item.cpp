/*
 * Dresses one button as a party or an ending, and locks it in a way that depends on the type
 * stored by SetActiveType.
 */
#include "timeline/chatroom_list/component/party_item.h"

namespace Nimbra::ChatroomList::Component {

void PartyItem::SetActiveType(ePartyItemType type, Platform::Action onClick) {
    // Indexed by ePartyItemType, so the order must follow the enum; at() throws for a value beyond
    // the three.
    constexpr std::array kPictures{"Rooms/ending_normal", "Rooms/ending_good", "Rooms/party"};
    _type = type;
    button.SetAction(std::move(onClick));
    buttonImage.SetSprite(Platform::Resources::LoadSprite(kPictures.at(static_cast<size_t>(type))));
    Self().Set("isParty", type == ePartyItemType::CommonParty);
}

void PartyItem::SetInactive() {
    button.SetInteractable(false);
    if (_type == ePartyItemType::CommonParty) {
        buttonImage.SetColor(Platform::Color::Grey());
    } else {
        button.Hide();
    }
}

}  // namespace Nimbra::ChatroomList::Component

NIMBRA_COMPONENT(Nimbra::ChatroomList::Component::PartyItem)
