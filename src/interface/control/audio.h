#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/engine/audio_source.h"

namespace Nimbra::Control {

struct SfxOptions {
    bool loop = false;
    /// A bundle's name, or with `local` a resource folder with its slash. Empty for the sound-effect bundle.
    std::string path{};
    bool local = false;
    /// Plays there instead of on a new player.
    Platform::Ref<Platform::AudioSource> audioSource{};
    /// Follows the volume of the characters' voices.
    bool emoticon = false;
};

/// Music, sound effects and voices.
class Audio {
public:
    /// Asking for the track that plays does nothing. `local` takes it from the app's resources instead of its bundle.
    static void PlayBgm(std::string identifier, bool local = false);
    static void PlayMainBgm();
    static void PlayChatBgm();
    static void StopBgm(bool fade = false);
    static void UpdateBgmVolume(float volume);
    static float GetBgmVolume();
    static const std::string& CurrentBgmId();
    /// Lets the same track and the same voice start again.
    static void ClearPlayResourceIds();

    static void StartSfx(std::string identifier, const SfxOptions& options = {});
    static void StopSfx(const std::string& identifier);
    /// Removes a looping effect.
    static void EndSfx(const std::string& identifier);
    static void StripExtension(std::string& identifier);

    /// These give false when nothing plays. `identifier` is the id of a script line.
    static bool PlayVoice(const std::string& identifier);
    static bool PlayVoice(const std::string& identifier, float& duration);
    static bool PlayPhoneVoice(const std::string& identifier, float& duration);
    static bool PlayFreeTalk(const std::string& identifier);
    static bool PlayVoiceEveryWhere(const std::string& identifier, const std::string& path);
    static void PauseVoice(bool pauseState);
    static bool IsVoicePaused();
    static void StopVoice();
    static void ResetVoiceId();
    static bool IsVoicePlaying();
    /// The length of the voice that was started last.
    static float CurrentVoidDuration();
    /// Empty for the voice that was started last, and for an id without a number.
    static std::string ExtractVoiceFileId(const std::string& identifier);
    /// The clip is absent when the file cannot be read.
    static Platform::Routine WindowsAudioReadToFile(std::string path, Platform::Callback<Platform::AudioClip> success);

private:
    static bool ExecuteAudioPlay(const std::string& identifier, float& duration, bool usePhone);
};

}  // namespace Nimbra::Control
