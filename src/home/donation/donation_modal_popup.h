#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::UI::Popup {

/// A message of the donation screen, perhaps with a total that counts up.
class DonationModalPopup : public Platform::Component {
public:
    /// There is a cancel button only with a cancel action.
    DonationModalPopup& Initalize(const std::string& value, Platform::Action confirmAction,
                                  Platform::Action cancelAction, bool useLocalizeKey);
    /// An empty value leaves the banner hidden.
    DonationModalPopup& SetCountLabel(const std::string& value);
    /// An empty text gives the button its usual one.
    DonationModalPopup& SetButtonText(const std::string& confirmText, const std::string& cancelText);
    void StartCountEffector();
    void Close() { Destroy(); }

    Platform::Object CountBanner{this, "CountBanner"};

private:
    Platform::Label txtTitle{this, "txtTitle"};
    Platform::Button ConfirmButton{this, "ConfirmButton"};
    Platform::Button CancelButton{this, "CancelButton"};
    Platform::Label CountLabel{this, "CountLabel"};
    int64_t PopupCount = 0;
};

}  // namespace Nimbra::UI::Popup
