#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// Pulses its item's children, each a little after the one before. In QML: `WaitingPulse`.
class WaitingCallAnim : public Platform::Component {
public:
    void Start() override { StartRoutine(Pulse()); }

private:
    Platform::Routine Pulse();

    static constexpr float AlphaDelay = 1;
};

}  // namespace Nimbra
