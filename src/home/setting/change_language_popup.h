#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Setting::Component {

/// Lets the player choose the language.
class ChangeLanguagePopup : public Platform::Component {
public:
    /// Gets the chosen locale, and the action to run when the change is done.
    Platform::Callback<const std::string&, Platform::Action> onLanguageChanged;
};

}  // namespace Nimbra::Setting::Component
