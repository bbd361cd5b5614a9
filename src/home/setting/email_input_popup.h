#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Setting::Component {

/// Changes the account's e-mail.
class EmailInputPopup : public Platform::Component {
public:
    /// Gets the new e-mail after a change.
    Platform::Callback<const std::string&> OkCallback;
};

}  // namespace Nimbra::Setting::Component
