#pragma once

#include "extras/after_ending/after_ending_information.h"
#include "platform/engine.h"

namespace Nimbra::AfterEnding::Component {
class NpcNameModule;
}

namespace Nimbra::Special::Component {

/// One character's Valentine day: a tap opens its chat, or first offers to unlock it.
class ValentineModel : public Platform::Component {
public:
    void Setup(const std::string& npcName);
    void ReflashUI(bool isOpen);
    /// Nothing for a code outside the five characters.
    std::optional<AfterEnding::AfterEndingInformation> GetChatRoomInfo() const;

private:
    void BuyItem();
    void OfferUnlock(bool saleEventIsActive);
    void Unlock(int price);
    void LoadSpecialDialogue();

    Platform::Link<AfterEnding::Component::NpcNameModule> npcNameModule{this, "npcNameModule"};
    Platform::Button viewButton{this, "viewButton"};
    bool _isOpened = false;
    std::string _npcName;
};

}  // namespace Nimbra::Special::Component
