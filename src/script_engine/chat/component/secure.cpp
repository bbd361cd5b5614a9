/*
 * Plays the "secure" state and leaves the finish action to ClosingEffect.
 */
#include "script_engine/chat/component/secure.h"

namespace Nimbra::Chat::Component {

void Secure::StartAnimaion(Platform::Action onFinsh) { Play("secure", std::move(onFinsh)); }

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::Secure)
