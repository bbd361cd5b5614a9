#pragma once

#include "home/setting/account_input_popup.h"

namespace Nimbra::Setting::Component {

/// Changes the account's e-mail.
class EmailInputPopup : public AccountInputPopup {
public:
    /// Gets the new e-mail after a change.
    Platform::Callback<const std::string&> OkCallback;

private:
    void Submit() override;

    Platform::InputField emailInputField{this, "emailInputField"};
    Platform::InputField passwordInputField{this, "passwordInputField"};
};

}  // namespace Nimbra::Setting::Component
