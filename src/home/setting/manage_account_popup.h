#pragma once

#include "platform/engine.h"

namespace Nimbra::Setting::Component {

class EmailInputPopup;
class RegisterContainer;

/// The account popup of the settings screen. The edition arranges it and binds its buttons.
class ManageAccountPopup : public Platform::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void FinishedRegistration();

    Platform::Object emailPanel{this, "emailPanel"};
    Platform::Object uniqueIdPanel{this, "uniqueIdPanel"};
    Platform::Label pleaseSignUpText{this, "pleaseSignUpText"};
    Platform::Label emailText{this, "emailText"};
    Platform::Label uniqueIdText{this, "uniqueIdText"};
    Platform::Label changeEmailText{this, "changeEmailText"};
    Platform::Label changePasswordText{this, "changePasswordText"};
    Platform::Label registerText{this, "registerText"};
    Platform::Label logoutText{this, "logoutText"};
    Platform::Label deleteAccountText{this, "deleteAccountText"};
    Platform::Button closeButton{this, "closeButton"};
    Platform::Button changeEmailButton{this, "changeEmailButton"};
    Platform::Button changePasswordButton{this, "changePasswordButton"};
    Platform::Button registerButton{this, "registerButton"};
    Platform::Button logOutButton{this, "logOutButton"};
    Platform::Button deleteAccountButton{this, "deleteAccountButton"};
    Platform::Link<EmailInputPopup> emailInputPopup{this, "emailInputPopup"};
    Platform::Object passwordInputPopup{this, "passwordInputPopup"};
    Platform::Object deleteAccountPopup{this, "deleteAccountPopup"};
    Platform::Link<RegisterContainer> registerContainer{this, "registerContainer"};
};

}  // namespace Nimbra::Setting::Component
