/*
 * Produces mono 16-bit sound on demand: the sink pulls from `readData`, which asks each voice for
 * its next sample and adds them up. `Start` enters a voice under a new number, by which `Adjust`
 * and `Stop` find it. An ended voice stays in the map and adds silence until it is stopped.
 */
#include "backends/qt/mixer.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace Nimbra::Backends::Quick {

namespace {

constexpr int kRate = 44100;
// A tenth of a second: 4410 samples of 2 bytes, so 8820 bytes.
constexpr qint64 kBufferBytes = kRate / 10 * sizeof(int16_t);

}  // namespace

std::optional<float> Mixer::Voice::Next() {
    const auto samples = clip.Samples();
    if (loop) position = std::fmod(position, static_cast<double>(samples.size()));
    const auto index = static_cast<size_t>(position);
    if (index >= samples.size()) return std::nullopt;
    const float sample =
        std::lerp(static_cast<float>(samples[index]), static_cast<float>(samples[(index + 1) % samples.size()]),
                  static_cast<float>(position - static_cast<double>(index)));
    // Resamples by stepping in fractions: a clip at 22050 moves on by 0.5, so every second output
    // lies midway between two samples.
    position += static_cast<double>(clip.SampleRate()) / kRate;
    return sample * volume;
}

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
    // Opened even without a device, so that `Start` looks for one once. Unbuffered, so that Qt
    // does not read voices ahead.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(kBufferBytes);
    sink->start(this);
}

int Mixer::Start(const Platform::AudioClip& clip, float fromSeconds, float volume, bool loop) {
    if (!isOpen()) OpenDevice();
    voices.emplace(++lastVoice, Voice{clip, static_cast<double>(fromSeconds) * clip.SampleRate(), volume, loop});
    return lastVoice;
}

void Mixer::Adjust(int voice, float volume, bool loop) {
    const auto found = voices.find(voice);
    if (found == voices.end()) return;
    found->second.volume = volume;
    found->second.loop = loop;
}

qint64 Mixer::bytesAvailable() const { return kBufferBytes; }

qint64 Mixer::readData(char* data, qint64 size) {
    std::vector<int16_t> mixed(std::min(size, kBufferBytes) / sizeof(int16_t));
    for (auto& sample : mixed) {
        float sum = 0;
        for (auto& [number, voice] : voices) sum += voice.Next().value_or(0);
        // Clamped before the cast, which could not hold the sum of two voices at 30000.
        sample = static_cast<int16_t>(std::clamp(sum, -32767.f, 32767.f));
    }
    const auto bytes = std::as_bytes(std::span(mixed));
    std::ranges::copy(bytes, reinterpret_cast<std::byte*>(data));
    return std::ssize(bytes);
}

}  // namespace Nimbra::Backends::Quick
