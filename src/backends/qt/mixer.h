#pragma once

#include <QIODevice>
#include <map>
#include <memory>

#include "platform/engine/speaker.h"

class QAudioSink;

namespace Nimbra::Backends::Quick {

/// Mixes the voices into the default sound device, which it opens at the first sound. Without one it does nothing.
class Mixer : public QIODevice, public Platform::Speaker {
public:
    Mixer();
    ~Mixer() override;

    int Start(const Platform::AudioClip& clip, float fromSeconds, float volume, bool loop) override;
    void Adjust(int voice, float volume, bool loop) override;
    void Stop(int voice) override { voices.erase(voice); }

    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Voice {
        /// The next sample; nothing once the clip has ended.
        std::optional<float> Next();

        Platform::AudioClip clip;
        double position;
        float volume;
        bool loop;
    };

    void OpenDevice();

    std::unique_ptr<QAudioSink> sink;
    std::map<int, Voice> voices;
    int lastVoice = 0;
};

}  // namespace Nimbra::Backends::Quick
