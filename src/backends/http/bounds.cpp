/*
 * Checks, extends and stretches the time limits of a request. Scaled tests the bounds both before
 * and after its arithmetic, so whatever it returns has passed IsSound.
 */
#include "backends/http/bounds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Nimbra::Backends::Http {

namespace {

/// Longer than any request of the game's could sensibly take.
constexpr double kLongestSeconds = 7 * 24 * 3600;

bool IsSoundTime(double seconds) { return std::isfinite(seconds) && seconds > 0 && seconds <= kLongestSeconds; }

}  // namespace

bool Bounds::IsSound() const {
    return IsSoundTime(ConnectSeconds) && IsSoundTime(StallSeconds) && IsSoundTime(DeadlineSeconds) &&
           SlowestBytesPerSecond > 0 && SteadyBytesPerSecond > 0;
}

// With the default bounds, 1,638,400 bytes in both directions add 100 seconds to the 60. The rate
// counts as at least 1, so that bounds nobody has checked cannot divide by zero.
double Bounds::DeadlineFor(int64_t sent, int64_t received) const {
    // Added as doubles, which cannot overflow.
    return DeadlineSeconds + (static_cast<double>(sent) + static_cast<double>(received)) /
                                 static_cast<double>(std::max<int64_t>(SteadyBytesPerSecond, 1));
}

Bounds Bounds::Scaled(double factor) const {
    if (!IsSound() || !std::isfinite(factor) || factor <= 0) throw std::invalid_argument("Bounds scaled by nonsense");
    Bounds scaled = *this;
    scaled.ConnectSeconds *= factor;
    scaled.StallSeconds *= factor;
    scaled.DeadlineSeconds *= factor;
    // Time per byte grows as the rate falls: a factor of 2 turns 16384 into 8192. A rate that
    // rounds to 0 becomes 1, since 0 is not sound.
    scaled.SteadyBytesPerSecond =
        std::max<int64_t>(std::llround(static_cast<double>(SteadyBytesPerSecond) / factor), 1);
    if (!scaled.IsSound()) throw std::invalid_argument("Bounds scaled beyond sense");
    return scaled;
}

}  // namespace Nimbra::Backends::Http
