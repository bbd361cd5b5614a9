#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Component {

/// Asks for one line of text. Between uses it rests, hidden, on the top canvas.
class InputPopup : public Platform::Component {
public:
    void Awake() override;

    InputPopup& SetParent(const Platform::Object& canvas);
    void OpenProfileName(Platform::Callback<std::string> nameUpdateAction);
    void OpenResetPassword();
    void DoSetActiveFalse();

private:
    void DoInitUI(const char* titleKey, const std::string& text);
    void Confirm();

    Platform::Label labelText{this, "labelText"};
    Platform::InputField inputField{this, "inputField"};
    Platform::Button closebutton{this, "closebutton"};
    Platform::Button okButton{this, "okButton"};
    /// Gets the trimmed text, and never an empty one.
    Platform::Callback<std::string> OkCallback;
};

}  // namespace Nimbra::Component
