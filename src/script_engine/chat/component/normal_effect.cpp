/*
 * Starts the animation and the particles together; only the animation's end triggers the finish
 * action.
 */
#include "script_engine/chat/component/normal_effect.h"

namespace Nimbra::Chat::Component {

void NormalEffect::StartAnimaion(Platform::Action onFinsh) {
    Play("normalEffect", std::move(onFinsh));
    particle.Play();
}

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::NormalEffect)
