#pragma once

#include "interface/component/base_tab_control_module.h"

namespace Nimbra::Setting {

enum class eTab { Account, Sound, Push };

/// The tab strip of the settings screen.
class TabControlModule : public Nimbra::Component::Tabular::BaseTabControlModule {
public:
    /// The tab on which the next settings screen opens.
    static inline eTab ActiveTab = eTab::Account;

    void Start() override;
    void OnDestroy() override { ActiveTab = eTab::Account; }
    void ResetAllTabsAndButtons() override;
    /// Leaves the other panels as they are.
    void SetActiveTab(eTab tab);

private:
    Platform::Button accountButton{this, "accountButton"};
    Platform::Button soundButton{this, "soundButton"};
    Platform::Button pushButton{this, "pushButton"};
    Platform::Object accountTab{this, "accountTab"};
    Platform::Object soundTab{this, "soundTab"};
    Platform::Object pushTab{this, "pushTab"};
};

}  // namespace Nimbra::Setting
