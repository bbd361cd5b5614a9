/*
 * Declares a popup that is set up by chaining Initialize and SetButtonAction. It shows the prices
 * it is given and calculates none.
 */
#pragma once

#include <string>

#include "interface/component/base_transitory.h"

namespace Nimbra::Component::Transitory {

/// Confirms a discounted price, shown beside the regular one.
class SalePricePopup : public BaseTransitory {
public:
    SalePricePopup& Initialize(const std::string& title, const std::string& labelText, const std::string& notice,
                               int previousAmount, int newAmount);
    SalePricePopup& SetButtonAction(Platform::Action confirmAction, Platform::Action cancelAction);

private:
    // Dismisses the popup without running confirmAction or cancelAction.
    Platform::Button CloseButton{this, "CloseButton"};
    Platform::Button ConfirmButton{this, "ConfirmButton"};
    Platform::Button CancelButton{this, "CancelButton"};
    Platform::Label Title{this, "Title"};
    Platform::Label LabelText{this, "LabelText"};
    Platform::Label Notice{this, "Notice"};
    // Shows previousAmount, the regular price.
    Platform::Label PreviousHourglasses{this, "PreviousHourglasses"};
    Platform::Label AfterHourglasses{this, "AfterHourglasses"};
    // Switched on or off by Initialize, whereas LabelText has its text set either way.
    Platform::Object goLabel{this, "goLabel"};
};

}  // namespace Nimbra::Component::Transitory
