/*
 * Switches on the intro that matches the chosen special story and wires the button that skips it.
 * Skipping stops the intros and starts the story with a new save state, while a story without a
 * catalogue row leads back to mode select.
 */
#include "extras/special_cut_scene/special_intro.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/special.h"

namespace Nimbra::SpecialCutScene {

/// Shows the intro of the special story that is being entered, and lets the player skip it.
class BoardManager : public Platform::Component {
public:
    void Start() override;

private:
    void SetButton(Platform::Action action);

    Platform::Object special_2016Christmas{this, "christmasIntro"};
    Platform::Object special_2017AprilFools{this, "aprilFoolsIntro"};
    Platform::Button skipButton{this, "skipButton"};
};

void BoardManager::Start() {
    using Constants::DLC_ITEM::eDLCType;
    const auto* info = DataModel::NXDataTable::GetDLCInfo(Control::Special::SpecialItemIndex);
    if (!info) {
        Platform::Log::Defect("The catalogue lacks the special story {}", Control::Special::SpecialItemIndex);
        return Control::Level::LoadModeSelect();
    }
    special_2016Christmas.SetActive(info->IsEqual(eDLCType::Christmas));
    special_2017AprilFools.SetActive(info->IsEqual(eDLCType::Aprilfools));
    // The action holds its own copy of the row, so it does not depend on the table's pointer
    // later.
    SetButton([info = *info] { Control::Special::NewSpecialSaveState(info); });
}

void BoardManager::SetButton(Platform::Action action) {
    skipButton.SetAction(Guard([this, action] {
        skipButton.Hide();
        // The intros stop before the action runs; one that played on to its end would start the
        // story a second time.
        for (const auto& intro : Self().GetComponentsInChildren<SpecialCutScene::Component::SpecialIntro>())
            intro->StopFlow();
        action();
    }));
}

}  // namespace Nimbra::SpecialCutScene

NIMBRA_COMPONENT(Nimbra::SpecialCutScene::BoardManager)
