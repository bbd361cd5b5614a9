#pragma once

#include "interface/component/base_transitory.h"

namespace Nimbra::Login::Popup {

/// Asks the player to accept the terms before a login goes on.
class TermsPopup : public Component::Transitory::BaseTransitory {
public:
    void Start() override;
    /// Each button runs its action and closes the popup; one without an action does nothing.
    void SetButtons(Platform::Action confirm, Platform::Action cancel);

private:
    void Bind(const Platform::Button& button, Platform::Action action);

    Platform::Label title{this, "title"};
    Platform::Label eula_text{this, "eula_text"};
    Platform::Label privacy_policy_text{this, "privacy_policy_text"};
    Platform::Label confirm_text{this, "confirm_text"};
    Platform::Label cancel_text{this, "cancel_text"};
    Platform::Button eula_button{this, "eula_button"};
    Platform::Button privacy_policy_button{this, "privacy_policy_button"};
    Platform::Button confirm_button{this, "confirm_button"};
    Platform::Button cancel_button{this, "cancel_button"};
};

}  // namespace Nimbra::Login::Popup
