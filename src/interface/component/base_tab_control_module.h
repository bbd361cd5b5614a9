#pragma once

#include <vector>

#include "interface/component/base_tab.h"

namespace Nimbra::Component::Tabular {

/// Base of a tab strip. The derived class fills both lists, in the same order.
class BaseTabControlModule : public Platform::Component {
public:
    /// Gives every button its inactive look and hides every panel.
    virtual void ResetAllTabsAndButtons() = 0;

protected:
    std::vector<Platform::Button> buttons;
    std::vector<Platform::Ref<BaseTab>> tabs;
};

}  // namespace Nimbra::Component::Tabular
