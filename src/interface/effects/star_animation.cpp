#include "interface/effects/star_animation.h"

namespace Nimbra {

Platform::Routine StarAnimation::StarFlow() {
    const auto stars = BindAll("star");
    // The template draws them lit; the first round lights them in turn like every other.
    for (const auto& star : stars) star.Hide();
    while (true) {
        for (const auto& star : stars) {
            star.Show();
            co_await Platform::Seconds(0.2f);
        }
        for (const auto& star : stars) star.Hide();
        co_await Platform::Seconds(1);
    }
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::StarAnimation)
