#pragma once

#include "platform/engine.h"

namespace Nimbra::Component {

/// Destroys its object `delayTime` seconds after it starts.
class SelfDestruction : public Platform::Component {
public:
    void Awake() override;
    void Start() override;
    /// Counts the whole delay again, from now.
    void Restart();
    void DelayedDestroy();

    /// Only counts when set before the start.
    bool StopSelfDestruction = false;
    float delayTime = 3;
};

}  // namespace Nimbra::Component
