#pragma once

#include "platform/engine.h"

namespace Nimbra::Component {

/// Hides its object `delayTime` seconds after each showing.
class SelfSetActive : public Platform::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void DelayedSetActive();

    bool StopSelfDestruction = false;
    float delayTime = 4;
};

}  // namespace Nimbra::Component
