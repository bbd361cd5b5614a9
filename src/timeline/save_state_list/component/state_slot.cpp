/*
 * Fills one row of the slot list and wires its buttons. The setters return the row itself so that
 * the board can chain them. `SetDataFromCloudSave` decides between an empty, a normal and a backup
 * row, and `SetLockedButtonAction` then turns an empty one into a locked one.
 */
#include "timeline/save_state_list/component/state_slot.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "interface/control/audio.h"
#include "interface/sprite_control/save_state_list.h"
#include "progress/cloud/manager.h"

namespace Nimbra::SaveStateList::Component {

namespace Text = Platform::Text;
using Localization::Translation;

StateSlot& StateSlot::SetIndex(int index) {
    Self().SetName("slot_" + std::to_string(index));
    Self().Set("number", index);
    return *this;
}

StateSlot& StateSlot::SetDataFromCloudSave(const std::shared_ptr<Cloud::Save::SaveState>& slot) {
    npcImage.SetSprite(SpriteControl::SaveStateList::GetProfileSlotSprite(slot ? std::string(slot->Route) : ""));
    // Set in both directions, so only a filled row can be deleted.
    trashButton.SetActive(slot != nullptr);
    if (!slot) {
        slotName.SetText(Translation::Get("savestatelist.empty_slot"));
        descriptionText.SetText(Translation::Get("savestatelist.save_slot"));
        timeText.SetText("--/-- --:--");
        return *this;
    }

    descriptionText.SetText("Today : " + slot->GetPrettyDay());
    // The backup row shows a fixed title without picture or time. Nothing here undoes the hiding
    // or the flag, so a row that has shown the backup should not be given another slot; the board
    // creates new rows at each refresh.
    if (slot->Index == Constants::SAVE_STATE::BACKUP_SLOT) {
        slotName.SetText(Translation::Get("text.title.last_used_hourglass"));
        npcImage.Hide();
        timeText.Hide();
        Self().Set("isBackup", true);
    } else {
        const std::string name = Text::Replace(slot->GetName(), "{0}", Cloud::Manager::GetPlayerName());
        // "Nora DAY 3" is shown unchanged, while "Nora" becomes "<Last Chat> Nora".
        slotName.SetText(Text::Contains(name, " DAY") ? name : "<Last Chat> " + name);
        timeText.SetText(slot->GetPrettySaveTime());
    }
    return *this;
}

// Wraps the action so that the sound starts before it runs; the other two setters pass theirs on
// without a sound.
StateSlot& StateSlot::SetMainButtonAction(const Platform::Action& action) {
    mainButton.SetAction([action] {
        Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_BLIP_NOTE);
        action();
    });
    return *this;
}

StateSlot& StateSlot::SetTrashButtonAction(Platform::Action action) {
    trashButton.SetAction(std::move(action));
    return *this;
}

StateSlot& StateSlot::SetLockedButtonAction(Platform::Action action) {
    // Disabled so that only the lock button responds, and a click cannot reach a save.
    mainButton.SetInteractable(false);
    lockContainerButton.Show();
    lockContainerButton.SetAction(std::move(action));
    Self().Set("price", Constants::HOURGLASS_COST::SAVE_STATE::UNLOCK_SLOT);
    return *this;
}

}  // namespace Nimbra::SaveStateList::Component

NIMBRA_COMPONENT(Nimbra::SaveStateList::Component::StateSlot)
