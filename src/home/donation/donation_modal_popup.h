#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::UI::Popup {

/// A message of the donation screen.
class DonationModalPopup : public Platform::Component {
public:
    DonationModalPopup& Initalize(const std::string& value, Platform::Action confirmAction,
                                  Platform::Action cancelAction, bool useLocalizeKey);
    DonationModalPopup& SetCountLabel(const std::string& value);
    DonationModalPopup& SetButtonText(const std::string& confirmText, const std::string& cancelText);
};

}  // namespace Nimbra::UI::Popup
