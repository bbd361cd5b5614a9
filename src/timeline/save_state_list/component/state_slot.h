/*
 * Declares a row whose setters each return a StateSlot reference, so the index, the data and the
 * button actions can be chained in a single expression.
 */
#pragma once

#include <memory>

#include "platform/engine.h"

namespace Nimbra::Cloud::Save {
// Only named here: a reference to a shared_ptr needs no full type, so the save code stays out of
// this header.
class SaveState;
}

namespace Nimbra::SaveStateList::Component {

/// One row of the save-slot screen.
class StateSlot : public Platform::Component {
public:
    static constexpr char kTemplate[] = "Timeline/StateSlot";

    StateSlot& SetIndex(int index);
    /// Null shows an empty slot.
    StateSlot& SetDataFromCloudSave(const std::shared_ptr<Cloud::Save::SaveState>& slot);
    StateSlot& SetMainButtonAction(const Platform::Action& action);
    StateSlot& SetTrashButtonAction(Platform::Action action);
    StateSlot& SetLockedButtonAction(Platform::Action action);

private:
    Platform::Button mainButton{this, "mainButton"};
    Platform::Button trashButton{this, "trashButton"};
    Platform::Image npcImage{this, "npcImage"};
    Platform::Label slotName{this, "slotName"};
    Platform::Label descriptionText{this, "descriptionText"};
    Platform::Label timeText{this, "timeText"};
    Platform::Button lockContainerButton{this, "lockContainerButton"};
};

}  // namespace Nimbra::SaveStateList::Component
