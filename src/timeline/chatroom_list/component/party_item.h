#pragma once

#include "platform/engine.h"

namespace Nimbra::ChatroomList::Component {

enum class ePartyItemType { NormalEnding, GoodEnding, CommonParty };

/// The button of the final day's party, or of the after story's last chat.
class PartyItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "Timeline/PartyItem";

    void SetActiveType(ePartyItemType type, Platform::Action onClick);
    /// The party is greyed out; an ending is not given away at all.
    void SetInactive();

private:
    Platform::Button button{this, "button"};
    Platform::Image buttonImage{this, "buttonImage"};
    ePartyItemType _type = ePartyItemType::CommonParty;
};

}  // namespace Nimbra::ChatroomList::Component
