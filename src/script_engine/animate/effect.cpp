/*
 * Ties the life of an effect object to its animation. The animator's event ends it, not a timer,
 * so a changed playback speed needs no matching change here.
 */
#include "script_engine/animate/effect.h"

#include "foundation/config/presentation_constants.h"
#include "platform/engine/animator.h"

namespace Nimbra::Animate {

void Effect::Start() {
    const auto animator = Self().As<Platform::Animator>();
    // The handler is in place before playback starts, so even a very short animation cannot finish
    // unheard.
    animator.OnEvent(Constants::ANIM::STATE_HASH::FINISHED, Guard([this] { Destroy(); }));
    animator.Play("play");
}

}  // namespace Nimbra::Animate

NIMBRA_COMPONENT(Nimbra::Animate::Effect)
