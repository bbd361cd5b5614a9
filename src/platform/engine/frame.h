#pragma once

#include <cstdint>

namespace Nimbra::Platform {

/// The frame clock. It moves only when frames run.
class Frame {
public:
    static constexpr int kPerSecond = 60;

    static int64_t Count();
    /// Seconds since the first frame.
    static double Time() { return static_cast<double>(Count()) / kPerSecond; }
    static constexpr float DeltaTime() { return 1.0f / kPerSecond; }
};

}  // namespace Nimbra::Platform
