/*
 * Fills the donation message popup with its text, button labels and actions, and holds an optional
 * total until StartCountEffector is called. The setters return the popup itself, so calls can be
 * chained.
 */
#include "home/donation/donation_modal_popup.h"

#include "foundation/config/constants.h"
#include "home/donation/ui_donation.h"
#include "home/setting/with_sound.h"

namespace Nimbra::UI::Popup {

DonationModalPopup& DonationModalPopup::Initalize(const std::string& value, Platform::Action confirmAction,
                                                  Platform::Action cancelAction, bool useLocalizeKey) {
    CancelButton.SetActive(static_cast<bool>(cancelAction));
    txtTitle.SetText(useLocalizeKey ? UIDonation::TextOf(value) : value);
    for (const auto& [button, action] :
         {std::pair(ConfirmButton, confirmAction), std::pair(CancelButton, cancelAction)}) {
        button.SetAction(WithSound(Constants::AUDIO::SFX::DIGI_COWBELL, action));
        // Closing is hooked up apart from the caller's action, so the action need not close the
        // popup itself.
        button.OnClick(Guard([this] { Close(); }));
    }
    return *this;
}

DonationModalPopup& DonationModalPopup::SetCountLabel(const std::string& value) {
    if (value.empty()) return *this;
    CountBanner.Show();
    // Text that is not a number becomes 0; the banner still shows, but nothing counts up.
    PopupCount = Platform::Text::ParseLong(value).value_or(0);
    return *this;
}

DonationModalPopup& DonationModalPopup::SetButtonText(const std::string& confirmText, const std::string& cancelText) {
    ConfirmButton.SetText(confirmText.empty() ? UIDonation::TextOf("general.okay") : confirmText);
    CancelButton.SetText(cancelText.empty() ? UIDonation::TextOf("general.cancle") : cancelText);
    return *this;
}

void DonationModalPopup::StartCountEffector() {
    // The count waits for this call, so a caller can first let another effect finish.
    if (PopupCount >= 1) StartRoutine(UIDonation::CountUp(CountLabel, PopupCount));
}

}  // namespace Nimbra::UI::Popup

NIMBRA_COMPONENT(Nimbra::UI::Popup::DonationModalPopup)
