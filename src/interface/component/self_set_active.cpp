/*
 * Hides its object after a delay counted from each showing; the template may set delayTime.
 */
#include "interface/component/self_set_active.h"

namespace Nimbra::Component {

void SelfSetActive::Awake() {
    if (const auto delay = Field("delayTime"); delay.IsSet()) delayTime = delay.AsFloat();
}

void SelfSetActive::OnEnable() {
    // The flag is read only here, so setting it later does not stop a hide already scheduled.
    if (!StopSelfDestruction) Invoke(delayTime, Guard([this] { DelayedSetActive(); }));
}

void SelfSetActive::DelayedSetActive() {
    CancelInvokes();
    Self().Hide();
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::SelfSetActive)
