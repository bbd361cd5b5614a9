#pragma once

#include "script_engine/chat/component/closing_popup.h"

namespace Nimbra::Chat::Component {

/// Closes a script that brings no results.
class FinishedMessage : public ClosingPopup {
public:
    static constexpr char kTemplate[] = "UI/FinishedMessage";

    FinishedMessage& SetAction(Platform::Action action);
};

}  // namespace Nimbra::Chat::Component
