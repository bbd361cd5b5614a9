#pragma once

#include "platform/engine/audio_clip.h"

namespace Nimbra::Platform {

/// What `AudioSource` needs of the backend. Without one the game is silent.
class Speaker {
public:
    static inline Speaker* Installed = nullptr;

    virtual ~Speaker() = default;
    /// Gives the number of the new voice, never 0.
    virtual int Start(const AudioClip& clip, float fromSeconds, float volume, bool loop) = 0;
    virtual void Adjust(int voice, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace Nimbra::Platform
