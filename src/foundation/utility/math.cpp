/*
 * Rounds floats to integers and hands discounts to the platform.
 */
#include "foundation/utility/math.h"

#include "platform/discount.h"

namespace Nimbra::Utility {

int Math::RoundToInt(float value) {
    const int whole = static_cast<int>(value);
    // 2.5 gives 3, but -2.7 gives -2, as its remainder is negative.
    return value - whole >= 0.5f ? whole + 1 : whole;
}

int Math::RateRoundToInt(int value, int rate) { return Platform::Discount::RoundedPrice(value, rate); }

}  // namespace Nimbra::Utility
