#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace Nimbra::Setting::Component {

/// Lets the player choose the language. The edition says which are offered.
class ChangeLanguagePopup : public Platform::Component {
public:
    void Start() override;
    void OnDisable() override { onLanguageChanged = {}; }
    /// Does nothing while the current language is the chosen one.
    void ChangeLanguage(const Platform::Action& callback);
    void ClosePopup() { Self().Hide(); }

    /// Gets the chosen locale, and the action to run when the change is done.
    Platform::Callback<const std::string&, Platform::Action> onLanguageChanged;

private:
    void OkClicked();

    /// One for each accepted locale.
    std::vector<Platform::Toggle> toggles;
    Platform::Button closebutton{this, "closebutton"};
    Platform::Button okButton{this, "okButton"};
};

}  // namespace Nimbra::Setting::Component
