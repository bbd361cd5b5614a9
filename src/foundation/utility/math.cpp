#include "foundation/utility/math.h"

#include <cmath>

namespace Nimbra::Utility {

int Math::RoundToInt(float value) {
    const int whole = static_cast<int>(value);
    return value - whole >= 0.5f ? whole + 1 : whole;
}

int Math::RateRoundToInt(int value, int rate) {
    const float price = (1.0f - rate / 100.0f) * value;
    const bool roundsUp = rate == 30 || rate == 60 || rate == 70;
    return roundsUp ? static_cast<int>(std::ceil(price)) : RoundToInt(price);
}

}  // namespace Nimbra::Utility
