/*
 * Keeps the position in a clip by the frame clock and lets the speaker, if there is one, follow.
 * While playing, the position is the time since `startedAt`; while paused it is `pausedAt`, and no
 * voice sounds. Sound and Silence start and end the speaker's voice, where 0 means none.
 */
#include "platform/engine/audio_source.h"

#include "platform/engine/frame.h"
#include "platform/engine/speaker.h"

namespace Nimbra::Platform {

AudioSource::~AudioSource() { Silence(); }

void AudioSource::SetClip(AudioClip value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::SetLoop(bool value) {
    if (IsPlaying()) {
        // Moves the start into the current round: 5 seconds into a looping 2-second clip the
        // position is 1, and without this, ending the loop would end the playing at once. It comes
        // before `loop` changes, because IsPlaying and Time read it.
        startedAt = Frame::Time() - Time();
    } else {
        // A clip that has run out would otherwise count as playing again once it loops.
        startedAt.reset();
    }
    loop = value;
    SetVolume(volume);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    if (voice && Speaker::Installed) Speaker::Installed->Adjust(voice, muted ? 0 : volume, loop);
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    SetVolume(volume);
}

void AudioSource::Play() {
    Silence();
    if (clip.Length() <= 0) return;
    // Paused at 3 and continued at frame time 10, the clip counts as started at 7.
    startedAt = Frame::Time() - std::exchange(pausedAt, std::nullopt).value_or(0);
    Sound();
}

void AudioSource::Stop() {
    Silence();
    startedAt.reset();
    pausedAt.reset();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Read before Stop, which clears both times.
    const float time = Time();
    Stop();
    pausedAt = time;
}

void AudioSource::Resume() {
    if (pausedAt) Play();
}

bool AudioSource::IsPlaying() const { return startedAt && (loop || Frame::Time() - *startedAt < clip.Length()); }

float AudioSource::Time() const {
    return IsPlaying() ? static_cast<float>(std::fmod(Frame::Time() - *startedAt, clip.Length()))
                       : pausedAt.value_or(0);
}

void AudioSource::Sound() {
    if (Speaker::Installed) voice = Speaker::Installed->Start(clip, Time(), muted ? 0 : volume, loop);
}

void AudioSource::Silence() {
    if (voice && Speaker::Installed) Speaker::Installed->Stop(voice);
    voice = 0;
}

}  // namespace Nimbra::Platform

NIMBRA_COMPONENT(Nimbra::Platform::AudioSource)
