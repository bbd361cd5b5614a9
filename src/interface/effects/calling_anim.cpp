/*
 * Lights a growing row of dots, one step every 0.8 seconds.
 */
#include "interface/effects/calling_anim.h"

namespace Nimbra {

Platform::Routine callingAnim::Count() {
    const auto dots = BindAll("anim");
    // With three dots `shown` runs 0, 1, 2, 3, 0: size + 1 states, one with none lit.
    for (size_t shown = 0;; shown = (shown + 1) % (dots.size() + 1)) {
        for (size_t index = 0; index < dots.size(); ++index) dots[index].SetActive(index < shown);
        co_await Platform::Seconds(animSpeed);
    }
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::callingAnim)
