/*
 * Gives each picture its own sequence: a wait of 0.2 seconds, a second of fading in and a second
 * of fading out.
 */
#include "interface/effects/waiting_call_anim.h"

namespace Nimbra {

Platform::Routine WaitingCallAnim::Pulse() {
    using Platform::Tween;
    for (const auto& picture : BindAll("pulse")) {
        Tween::Sequence(picture)
            .AppendInterval(0.2f * AlphaDelay)
            .Append(Tween::Fade(picture, 1, AlphaDelay))
            .Append(Tween::Fade(picture, 0, AlphaDelay))
            .SetLoops(100, Tween::Loop::Yoyo);
        // Waits only for the offset between neighbours, not for a fade to end, so the sequences
        // overlap.
        co_await Platform::Seconds(0.15f * AlphaDelay);
    }
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::WaitingCallAnim)
