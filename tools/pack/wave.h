#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nimbra::Pack {

/// Mono sound being mixed.
struct Wave {
    int Rate;
    std::vector<float> Samples = {};

    /// Adds `part` from that second on, growing as needed.
    void Mix(const Wave& part, double second, float gain);
    /// Cuts the sound at that length and lays what rang on over its beginning, so that it repeats without a seam.
    void Loop(double seconds);
    /// Scales the loudest sample to `peak`.
    void Normalise(float peak);

    /// 16-bit samples, low byte first.
    std::string Pcm() const;
    /// The format description of those samples in a WAV or AVI file.
    std::string PcmFormat() const;
    std::string Wav() const;
};

}  // namespace Nimbra::Pack
