/*
 * Builds the "out" and "in-out" curves by turning round one "in" curve per family, so `Ease` has
 * to keep `Linear` first and then three values a family, in the order of `kFamilies`.
 */
#include "platform/engine/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Nimbra::Platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Bounce(float t) {
    struct Hop {
        float end, middle, height;
    };
    constexpr Hop kHops[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {3, 2.625f, 0.015625f}};
    // At t = 0.5, x is 1.375, which falls in the second hop and gives 0.25 - 0.125² = 0.234375.
    const float x = (1 - t) * 2.75f;
    // The search needs t above 0: x is then below 2.75 and the last hop, which ends at 3, catches
    // it.
    const Hop& hop = *std::ranges::find_if(kHops, [x](const Hop& candidate) { return x < candidate.end; });
    return hop.height - (x - hop.middle) * (x - hop.middle);
}

/// The "in" form of each family, in the order of `Ease`.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.7f * t - 1.7f); },
    [](float t) { return std::exp2(10 * t - 10) * std::cos((1 - t) * kPi * 20 / 3); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float time) {
    // The ends are exact only because of this line; the `exp2` curve alone would start near 0.001.
    if (ease == Ease::Linear || !(time > 0 && time < 1)) return std::clamp(time, 0.f, 1.f);
    // `OutQuad` is 5, so index is 4: family 1, remainder 1.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(time);
    if (index % 3 == 1) return 1 - in(1 - time);
    return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace Nimbra::Platform
