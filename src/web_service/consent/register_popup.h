#pragma once

#include "platform/engine.h"

namespace Nimbra::UI::Popup {

/// A stand-alone popup that turns the guest account into an e-mail account.
class RegisterPopup : public Platform::Component {
public:
    /// Binds the buttons and moves the popup onto the top canvas.
    void Initalize();
    void RegisterSubmit();
    void ToggleTerms();

private:
    /// The translation key of what is wrong with the input; null when nothing is.
    const char* FindInputError(const std::string& email) const;
    void FinishConversion();

    Platform::Button CloseButton{this, "CloseButton"};
    Platform::Button SubMitButton{this, "SubMitButton"};
    Platform::Button ViewTermsButton{this, "ViewTermsButton"};
    Platform::Toggle registerAgreeCheckbox{this, "registerAgreeCheckbox"};
    Platform::InputField registerEmailField{this, "registerEmailField"};
    Platform::InputField registerPasswordField{this, "registerPasswordField"};
    Platform::InputField registerRetypePasswordField{this, "registerRetypePasswordField"};
    Platform::Object registerTermsContainer{this, "registerTermsContainer"};
    Platform::Label termsText{this, "termsText"};
    bool termsOpen = false;
};

}  // namespace Nimbra::UI::Popup
