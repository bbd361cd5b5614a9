#include "backends/http/bounds.h"

#include <cmath>

namespace Nimbra::Backends::Http {

double Bounds::DeadlineFor(int64_t bytes) const {
    return DeadlineSeconds + static_cast<double>(bytes) / static_cast<double>(SteadyBytesPerSecond);
}

Bounds Bounds::Scaled(double factor) const {
    Bounds scaled = *this;
    scaled.ConnectSeconds *= factor;
    scaled.StallSeconds *= factor;
    scaled.DeadlineSeconds *= factor;
    scaled.SteadyBytesPerSecond = std::llround(static_cast<double>(SteadyBytesPerSecond) / factor);
    return scaled;
}

}  // namespace Nimbra::Backends::Http
