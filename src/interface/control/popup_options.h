#pragma once

#include <string>

#include "platform/action.h"

namespace Nimbra::Control {

/// What the standard popup shows beside its message. Without an `okEvent` it has the OK button only.
struct PopupOptions {
    Platform::Action okEvent{};
    Platform::Action cancelEvent{};
    /// Above 0, the popup has a price line.
    int buyAmount = -1;
    /// False for a price in hearts.
    bool isHourglass = true;
    /// The amount is received rather than paid, and cannot be declined.
    bool isGift = false;
    bool cancelHide = false;
    bool okDisable = false;
    float minFontSize = 20;
    float maxFontSize = 22;
    std::string okText{};
    std::string cancelText{};
    /// The price before a discount, or 0.
    int originbuyAmount = 0;
};

}  // namespace Nimbra::Control
