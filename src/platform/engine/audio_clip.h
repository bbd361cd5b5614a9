#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Nimbra::Platform {

/// A sound. Copies share it; the default one is absent.
class AudioClip {
public:
    AudioClip() = default;
    /// Reads a 16-bit PCM WAV file. Absent when the bytes are none.
    static AudioClip Decode(const std::string& bytes, std::string name = {});

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const;
    /// In seconds.
    float Length() const;
    int SampleRate() const;
    /// Mono.
    std::span<const int16_t> Samples() const;

private:
    struct Data;
    std::shared_ptr<const Data> data;
};

}  // namespace Nimbra::Platform
