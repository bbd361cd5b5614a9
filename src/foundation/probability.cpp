/*
 * Builds a 64-bit draw and a random moment from the small integer draws of Next.
 */
#include "foundation/probability.h"

#include <limits>
#include <stdexcept>

#include "progress/time_zone/real_time.h"

namespace Nimbra {

int64_t Probability::NextLong(int64_t minValue, int64_t maxValue) {
    if (maxValue <= minValue) throw std::invalid_argument("max must be > min!");
    constexpr uint64_t largest = std::numeric_limits<uint64_t>::max();
    // Unsigned subtraction holds even the widest span. For a range of 10 the excess is 6, so the
    // six highest draws are rejected.
    const uint64_t range = static_cast<uint64_t>(maxValue) - static_cast<uint64_t>(minValue);
    // Draws above the last whole multiple of the range would favour the small results.
    const uint64_t excess = (largest % range + 1) % range;
    uint64_t draw = 0;
    do {
        // Eight shifts push out all old bits, so a repeated draw starts afresh.
        for (int byte = 0; byte < 8; ++byte) draw = draw >> 8 | static_cast<uint64_t>(Next(0, 256)) << 56;
    } while (draw > largest - excess);
    return static_cast<int64_t>(static_cast<uint64_t>(minValue) + draw % range);
}

Platform::DateTime Probability::NextUtcRealDateTime(int minSeconds, int maxSeconds) {
    return TimeZone::RealTime::GetUtcNow().AddSeconds(Next(minSeconds, maxSeconds));
}

}  // namespace Nimbra
