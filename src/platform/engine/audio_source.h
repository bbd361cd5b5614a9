#pragma once

#include "platform/engine/audio_clip.h"
#include "platform/engine/component.h"

namespace Nimbra::Platform {

/// Plays one clip at a time, until its object is hidden or destroyed. Its pace follows the frame clock, whether or not
/// there is a sound device.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClip& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(AudioClip value);
    bool Loops() const { return loop; }
    void SetLoop(bool value);
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

    /// Starts from the beginning, or goes on when paused.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Time() const;

    void OnDisable() override { Stop(); }

private:
    void Sound();
    void Silence();

    AudioClip clip;
    bool loop = false, muted = false;
    float volume = 1;
    std::optional<double> startedAt;
    std::optional<float> pausedAt;
    int voice = 0;
};

}  // namespace Nimbra::Platform
