#include "pack/wave.h"

#include <algorithm>
#include <cmath>

#include "pack/riff.h"

namespace Nimbra::Pack {

void Wave::Mix(const Wave& part, double second, float gain) {
    const size_t start = second * Rate;
    if (Samples.size() < start + part.Samples.size()) Samples.resize(start + part.Samples.size());
    for (size_t index = 0; index < part.Samples.size(); ++index) Samples[start + index] += part.Samples[index] * gain;
}

void Wave::Loop(double seconds) {
    const size_t length = seconds * Rate;
    for (size_t index = length; index < Samples.size(); ++index) Samples[index % length] += Samples[index];
    Samples.resize(length);
}

void Wave::Normalise(float peak) {
    float loudest = 0;
    for (const float sample : Samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return;
    for (float& sample : Samples) sample *= peak / loudest;
}

std::string Wave::Pcm() const {
    std::string bytes(Samples.size() * 2, '\0');
    for (size_t index = 0; index < Samples.size(); ++index) {
        const auto sample = int16_t(Samples[index] * INT16_MAX);
        bytes[index * 2] = char(sample);
        bytes[index * 2 + 1] = char(sample >> 8);
    }
    return bytes;
}

std::string Wave::PcmFormat() const {
    return Riff::Words({Riff::Pair(1, 1), size_t(Rate), size_t(Rate) * 2, Riff::Pair(2, 16)});
}

std::string Wave::Wav() const {
    return Riff::Chunk("RIFF", "WAVE" + Riff::Chunk("fmt ", PcmFormat()) + Riff::Chunk("data", Pcm()));
}

}  // namespace Nimbra::Pack
