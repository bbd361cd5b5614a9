#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra {
class PopupAge;
}

namespace Nimbra::Setting::Component {

/// The registration form: first the terms, then the new account. In QML: `RegisterForm`.
class RegisterContainer : public Platform::Component {
public:
    void Awake() override;
    void OnEnable() override;

    /// The form gives the signed-in guest an e-mail and a password, instead of making a new account.
    bool IsAccountConvert = false;
    /// Runs when the player has confirmed the success message.
    Platform::Action onFinishedRegistration;

private:
    void BindTermView();
    void BindAccountView();
    void BindCheck(const Platform::InputField& field, const Platform::Object& warning,
                   std::function<bool(const std::string&)> isWrong);
    void DoInitTermToggles();
    void SetAgreements(bool useTerm, bool privateTerm);
    void DoUpdateAgeTermToggle(bool isOn);
    void DoCheckNextButton();
    void DoOnNextButton();
    void DoCheckConfirmButton();
    void RegisterSubmit();
    void ApplyRegister(const std::string& email, const std::string& password);
    Platform::Routine ApplyGuestConvert(std::string email, std::string password);
    void InvokeFinishedRegistration();

    Platform::Object termViewObject{this, "termViewObject"};
    Platform::Label useTermText{this, "useTermText"};
    Platform::Label privateTermText{this, "privateTermText"};
    Platform::Label ageTermText{this, "ageTermText"};
    // The marks only show the state; their buttons change it.
    Platform::Toggle allAgreementToggle{this, "allAgreementToggle"};
    Platform::Toggle useTermToggle{this, "useTermToggle"};
    Platform::Toggle privateTermToggle{this, "privateTermToggle"};
    Platform::Toggle ageTermToggle{this, "ageTermToggle"};
    Platform::Button allAgreementToggleButton{this, "allAgreementToggleButton"};
    Platform::Button useTermToggleButton{this, "useTermToggleButton"};
    Platform::Button privateTermToggleButton{this, "privateTermToggleButton"};
    Platform::Button ageTermToggleButton{this, "ageTermToggleButton"};
    Platform::Button useTermButton{this, "useTermButton"};
    Platform::Button privateTermButton{this, "privateTermButton"};
    Platform::Button ageTermButton{this, "ageTermButton"};
    Platform::Button nextButton{this, "nextButton"};
    Platform::Object useTermPopup{this, "useTermPopup"};
    Platform::Object privateTermPopup{this, "privateTermPopup"};
    Platform::Link<PopupAge> agePopup{this, "agePopup"};

    Platform::Object accountRegistrationViewObject{this, "accountRegistrationViewObject"};
    Platform::InputField registerEmailField{this, "registerEmailField"};
    Platform::InputField registerRetypeEmailField{this, "registerRetypeEmailField"};
    Platform::InputField registerPasswordField{this, "registerPasswordField"};
    Platform::InputField registerRetypePasswordField{this, "registerRetypePasswordField"};
    Platform::Object warnning_email_text{this, "warnning_email_text"};
    Platform::Object warnning_confirm_email_text{this, "warnning_confirm_email_text"};
    Platform::Object warnning_password_text{this, "warnning_password_text"};
    Platform::Object warnning_confirm_password_text{this, "warnning_confirm_password_text"};
    Platform::Button registerConfirmButton{this, "registerConfirmButton"};

    Platform::Button closeButton{this, "closeButton"};
};

}  // namespace Nimbra::Setting::Component
