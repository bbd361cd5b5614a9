#pragma once

#include "platform/engine.h"

namespace Nimbra::MainMenu::Component {

/// A badge with a count of up to two digits.
class DisplayNotice : public Platform::Component {
public:
    /// Hides the badge for a count below 1, and stops at 99.
    void UpdateCount(int count);

private:
    Platform::Object background{this, "badge"};
    Platform::Image digit1{this, "digit1"};
    Platform::Image digit2{this, "digit2"};
};

}  // namespace Nimbra::MainMenu::Component
