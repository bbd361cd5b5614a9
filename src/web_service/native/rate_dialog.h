#pragma once

#include <string>

#include "platform/action.h"

namespace Nimbra::Native {

/// Asks for a rating at every tenth start, until the player has given one or declined.
struct RateDialog {
    /// Counts this start, and shows the dialog when it is due.
    void Enable() const;

    std::string title, message;
    std::string rateItText, dontAskText, remindMeLaterText;
    Platform::Action openStorePage;
};

}  // namespace Nimbra::Native
