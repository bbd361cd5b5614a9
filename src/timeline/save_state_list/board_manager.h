#pragma once

#include <memory>
#include <string>

#include "interface/board/base_vertical_scroll.h"
#include "timeline/save_state_list/component/state_slot.h"

namespace Nimbra::SaveStateList {

/// The save-slot screen.
class BoardManager : public Board::BaseVerticalScroll {
public:
    /// `SAVE_STATE::SAVE` or `SAVE_STATE::LOAD`; set before the screen exists.
    static inline std::string STATE = "save";

    void Start() override;
    static void BackToSettings();

private:
    using Slot = std::shared_ptr<Cloud::Save::SaveState>;
    using StateSlot = SaveStateList::Component::StateSlot;

    void RefreshList(bool showPopup);
    void AddOverwriteSaveChild(const Slot& slot);
    void AddNewSaveChild(int index);
    void AddLoadChild(const Slot& slot);
    /// `slot` is null for an empty one.
    StateSlot& AddChild(const Slot& slot, int index);
    Platform::Action RefreshWithPopup();

    Platform::Label backupDataDateTime{this, "backupDataDateTime"};
    Platform::Label backupDescription{this, "backupDescription"};
    Platform::Button BackButton{this, "backButton"};
};

}  // namespace Nimbra::SaveStateList
