/*
 * Turns the bytes of a WAV file into samples that copies of a clip share. Decode finds the format
 * and the sound with FindChunk, refuses what is not 16-bit PCM, and keeps the first channel alone.
 * The accessors answer for an absent clip too, with an empty name, zeros and no samples.
 */
#include "platform/engine/audio_clip.h"

#include <cstring>
#include <vector>

namespace Nimbra::Platform {

struct AudioClip::Data {
    std::string name;
    int sampleRate;
    std::vector<int16_t> samples;
};

namespace {

constexpr size_t kRiffHeader = 12, kChunkHeader = 8, kFormatSize = 16;

// Copied rather than cast, as a value may lie at an unaligned offset. The range is not checked
// here, so callers see to it that the bytes exist.
template <class T>
T ReadAt(std::string_view bytes, size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (size_t at = kRiffHeader; at + kChunkHeader <= file.size();) {
        const size_t size = ReadAt<uint32_t>(file, at + 4);
        // substr stops at the end of the file, so a chunk that claims more yields what there is.
        if (file.substr(at, 4) == id) return file.substr(at + kChunkHeader, size);
        // An odd size is followed by a padding byte: a chunk of 5 takes 8 + 5 + 1 = 14.
        at += kChunkHeader + size + size % 2;
    }
    return {};
}

}  // namespace

AudioClip AudioClip::Decode(const std::string& bytes, std::string name) {
    const auto format = FindChunk(bytes, "fmt "), sound = FindChunk(bytes, "data");
    if (!bytes.starts_with("RIFF") || format.size() < kFormatSize) return {};
    const size_t channels = ReadAt<uint16_t>(format, 2);
    const int rate = ReadAt<int32_t>(format, 4);
    const bool isPcm16 = ReadAt<uint16_t>(format, 0) == 1 && ReadAt<uint16_t>(format, 14) == 16;
    if (!isPcm16 || channels == 0 || rate <= 0) return {};

    // Whole frames only: 10 bytes of stereo give 10 / 2 / 2 = 2 samples.
    std::vector<int16_t> samples(sound.size() / 2 / channels);
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = ReadAt<int16_t>(sound, index * 2 * channels);
    AudioClip clip;
    clip.data = std::make_shared<Data>(Data{std::move(name), rate, std::move(samples)});
    return clip;
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

float AudioClip::Length() const { return data ? static_cast<float>(data->samples.size()) / data->sampleRate : 0; }

int AudioClip::SampleRate() const { return data ? data->sampleRate : 0; }

std::span<const int16_t> AudioClip::Samples() const { return data ? data->samples : std::span<const int16_t>(); }

}  // namespace Nimbra::Platform
