/*
 * Destroys its object after a delay that the template's delayTime may override.
 */
#include "interface/component/self_destruction.h"

namespace Nimbra::Component {

void SelfDestruction::Awake() {
    if (const auto delay = Field("delayTime"); delay.IsSet()) delayTime = delay.AsFloat();
}

void SelfDestruction::Start() {
    if (!StopSelfDestruction) Restart();
}

// Dropping the pending call first restarts the count: with a delay of 3, a Restart at second 2
// destroys at second 5.
void SelfDestruction::Restart() {
    CancelInvokes();
    Invoke(delayTime, Guard([this] { DelayedDestroy(); }));
}

void SelfDestruction::DelayedDestroy() { Destroy(); }

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::SelfDestruction)
