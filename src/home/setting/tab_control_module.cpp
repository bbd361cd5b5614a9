#include "home/setting/tab_control_module.h"

#include "foundation/config/constants.h"
#include "home/setting/with_sound.h"
#include "progress/cloud/manager.h"

namespace Nimbra::Setting {

void TabControlModule::Start() {
    // Both lists follow eTab.
    buttons = {accountButton, soundButton, pushButton};
    for (const auto& panel : {accountTab, soundTab, pushTab})
        tabs.push_back(panel.GetComponent<Nimbra::Component::Tabular::BaseTab>());
    for (size_t index = 0; index < buttons.size(); ++index) {
        buttons[index].SetAction(WithSound(Constants::AUDIO::SFX::DIGI_CHIRP, Guard([this, index] {
                                               ResetAllTabsAndButtons();
                                               SetActiveTab(static_cast<eTab>(index));
                                           })));
    }
    accountButton.SetActive(Cloud::Manager::IsLoggedIn());
    ResetAllTabsAndButtons();
    SetActiveTab(Cloud::Manager::IsLoggedIn() ? ActiveTab : eTab::Sound);
}

void TabControlModule::ResetAllTabsAndButtons() {
    for (const auto& button : buttons) button.Set("checked", false);
    for (const auto& tab : tabs) tab->Self().Hide();
}

void TabControlModule::SetActiveTab(eTab tab) {
    const auto index = static_cast<size_t>(tab);
    if (index >= tabs.size()) return;
    tabs[index]->Self().Show();
    buttons[index].Set("checked", true);
}

}  // namespace Nimbra::Setting

NIMBRA_COMPONENT(Nimbra::Setting::TabControlModule)
