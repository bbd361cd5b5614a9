/*
 * Fills the sale popup with its texts and two prices, then wires its buttons.
 */
#include "interface/component/sale_price_popup.h"

namespace Nimbra::Component::Transitory {

SalePricePopup& SalePricePopup::Initialize(const std::string& title, const std::string& labelText,
                                           const std::string& notice, int previousAmount, int newAmount) {
    Title.SetText(title);
    LabelText.SetText(labelText);
    // An empty labelText hides goLabel instead of leaving it blank.
    goLabel.SetActive(!labelText.empty());
    Notice.SetText(notice);
    // Amounts come in positive and are shown as costs: 50 and 30 read "-50" and "-30".
    PreviousHourglasses.SetText("-" + std::to_string(previousAmount));
    AfterHourglasses.SetText("-" + std::to_string(newAmount));
    return *this;
}

SalePricePopup& SalePricePopup::SetButtonAction(Platform::Action confirmAction, Platform::Action cancelAction) {
    ConfirmButton.OnClick(std::move(confirmAction));
    CancelButton.OnClick(std::move(cancelAction));
    // Closing is registered after the caller's actions, and is the only handler set here for
    // CloseButton.
    for (const auto& button : {ConfirmButton, CancelButton, CloseButton})
        button.OnClick(Guard([this] { CloseDown(); }));
    return *this;
}

}  // namespace Nimbra::Component::Transitory

NIMBRA_COMPONENT(Nimbra::Component::Transitory::SalePricePopup)
