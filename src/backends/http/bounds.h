#pragma once

#include <cstdint>

namespace Nimbra::Backends::Http {

/// How long a request may take. A request that goes beyond one fails as a dropped connection does.
struct Bounds {
    /// For the connection to be made.
    double ConnectSeconds = 30;
    /// For a stall: fewer than `SlowestBytesPerSecond` come in or go out for this long.
    double StallSeconds = 30;
    int64_t SlowestBytesPerSecond = 1024;
    /// For the whole request, however it is getting on, with a second more for each `SteadyBytesPerSecond` of its
    /// body and of its answer, as far as the server has announced that. It is longer than the bounds above, so that
    /// they can act.
    double DeadlineSeconds = 60;
    int64_t SteadyBytesPerSecond = 16 << 10;

    /// Whether every time is above nothing and at most a week, and every rate above nothing.
    bool IsSound() const;
    /// The deadline of a request that sends `sent` bytes and is answered with `received`.
    double DeadlineFor(int64_t sent, int64_t received) const;
    /// The same bounds, each `factor` times as long. Throws std::invalid_argument when they would not be sound.
    Bounds Scaled(double factor) const;
};

}  // namespace Nimbra::Backends::Http
