#pragma once

namespace Nimbra::Utility {

class Math {
public:
    /// Positive halves round up; negative values are truncated.
    static int RoundToInt(float value);
    /// The price after a discount of `rate` percent, in single precision as the server computes it.
    static int RateRoundToInt(int value, int rate);
};

}  // namespace Nimbra::Utility
