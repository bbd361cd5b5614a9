/*
 * Plays music on one lasting player, voices on another, and effects on players made for each
 * sound. The players and the ids of the last track and voice are shared by the whole file. Music
 * goes from PlayBgm, through the app's resources or a queued bundle load, to StartMusic. Script
 * voices go through ExtractVoiceFileId, which turns away a repeat, to StartVoice. An id is noted
 * only once its clip has been found, so a failed load can be asked for again.
 */
#include "interface/control/audio.h"

#include <map>

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/special.h"
#include "interface/component/self_destruction.h"
#include "platform/files.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/phone.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::Control {
namespace {

namespace BGM = Constants::AUDIO::BGM;
namespace Bundles = Constants::ASSET_BUNDLE;
namespace Keys = Constants::SETTING::PREFS::SOUND;
namespace Defaults = Constants::SETTING::DEFAULT::SOUND;
namespace Text = Platform::Text;
using AssetBundleSystem::AssetBundleManager;
using Constants::EVENT::BGMEVENTCODE;
using Platform::AudioClip;
using Platform::StoredSettings;
using Source = Platform::Ref<Platform::AudioSource>;

/// The looping effects, by name.
std::map<std::string, Source> sfxChildren;
std::string currentBgmId;
// Stays set after the voice has ended or been stopped, so the same script line is refused until
// the id is cleared or another voice starts.
std::string currentVoiceId;
Source bgmInstance;
Source voiceInstance;
// Records the last request, not the state of the player: it turns true even when there is no voice
// to pause.
bool pauseVoice = false;
/// What was left of the voice when it was paused, in seconds.
float oldTime = 0;
float voiceDuration = 0;

Source NewPlayer(const char* name) { return Platform::Object::Create(name).AddComponent<Platform::AudioSource>(); }

// Even a volume query creates the player. It is kept across scenes so that music runs on through a
// scene change.
Platform::AudioSource& Music() {
    if (!bgmInstance) {
        bgmInstance = NewPlayer("music");
        bgmInstance->Self().KeepAcrossScenes();
    }
    return *bgmInstance;
}

void Play(Platform::AudioSource& player, const AudioClip& clip, bool loop, float volume) {
    player.SetClip(clip);
    player.SetLoop(loop);
    player.SetVolume(volume);
    player.Play();
}

BGMEVENTCODE Season() {
    return Event::EventManager::IsCloudEventByEventCodeActive(Constants::EVENT::CODE::CHRISTMAS_DISCOUNT);
}

const char* SeasonalThemeOr(const char* usual) {
    switch (Season()) {
        case BGMEVENTCODE::VALENTINE:
            // An index of 0 picks the first Valentine track, any other value the second.
            return StoredSettings::GetInt("RandomBGMIndex") != 0 ? BGM::OP_VAL2 : BGM::OP_VAL1;
        case BGMEVENTCODE::CHRISTMAS:
            return BGM::CAROL_SPECIAL;
        default:
            return usual;
    }
}

// The first match wins. Without a login or a save the default plays, and a Christmas route is
// settled before the chatroom is looked at, so the hacker effect has no influence there.
const char* ChatTheme() {
    const auto player = Cloud::Manager::Player;
    if (!Cloud::Manager::IsLoggedIn() || !player || !player->CurrentSaveState) return BGM::DEFAULT_CHAT;
    const std::string& route = player->CurrentSaveState->Route;
    if (Special::IsAprilFoolsRoute(route)) return BGM::APRILFOOLS::CHAT;
    if (Special::IsChristmasRoute(route)) {
        return Season() == BGMEVENTCODE::CHRISTMAS ? BGM::CAROL_SPECIAL : BGM::DEFAULT_CHAT;
    }
    const auto room = ChatroomList::ListResolver::GetMintChatroom();
    return room && room->OnHackerEffect ? BGM::HIJACK_CHAT : BGM::DEFAULT_CHAT;
}

void StartMusic(const std::string& identifier, const AudioClip& clip) {
    // A missing clip leaves the current track and its id untouched.
    if (!clip) return;
    Play(Music(), clip, true, StoredSettings::GetFloat(Keys::BGM, Defaults::BGM));
    currentBgmId = identifier;
}

Platform::Routine FadeOutMusic() {
    constexpr int kSteps = 10;
    const float maxVolume = Music().Volume();
    const std::string fadingId = currentBgmId;
    // From a volume of 0.8 the steps are 0.8, 0.72 and so on down to 0.08, a tenth of a second
    // each, about one second in all. A volume of 0 skips the wait.
    for (int step = kSteps; step > 0 && maxVolume > 0; --step) {
        Music().SetVolume(maxVolume * step / kSteps);
        co_await Platform::Seconds(0.1f);
    }
    // Another track may have started during the waits; its id differs, and it must not be stopped.
    // The stop comes before the volume is restored, or the faded track would become loud again.
    if (Text::EqualsIgnoreCase(currentBgmId, fadingId)) Audio::StopBgm(false);
    // The setting, not the noted volume: that may have been read in the middle of another fade.
    Music().SetVolume(StoredSettings::GetFloat(Keys::BGM, Defaults::BGM));
}

// On false nothing has changed, neither the id nor the duration nor a voice already playing. On
// true the new clip takes over the single player and cuts off the voice before it.
bool StartVoice(const std::string& identifier, const AudioClip& clip) {
    const float volume = StoredSettings::GetFloat(Keys::VOICE, Defaults::VOICE);
    if (volume <= 0 || !clip) return false;
    if (!voiceInstance) voiceInstance = NewPlayer("voice");
    Play(*voiceInstance, clip, false, volume);
    voiceDuration = clip.Length();
    currentVoiceId = identifier;
    return true;
}

}  // namespace

void Audio::PlayBgm(std::string identifier, bool local) {
    // The seasonal swap comes before the comparison, because the id noted for the running track is
    // that of the seasonal one.
    if (identifier == BGM::OP) identifier = SeasonalThemeOr(BGM::OP);
    if (identifier.empty() || Text::EqualsIgnoreCase(identifier, currentBgmId)) return;
    if (local) return StartMusic(identifier, Platform::Resources::LoadClip("Sound/" + identifier));
    const std::string bundle = Text::Format("{0}/{1}_bgm", Bundles::DIRECTORY::BGM, identifier);
    // Captured by copy, since the load finishes after this function has returned.
    const auto start = [=] { StartMusic(identifier, AssetBundleManager::LoadAudio(bundle, identifier)); };
    Threading::MainThread::EnqueueCoroutine(
        AssetBundleManager::LoadBundle(bundle, AssetBundleSystem::BundleType::BGM, start));
}

void Audio::PlayMainBgm() { PlayBgm(SeasonalThemeOr(BGM::DEFAULT_CHAT)); }

void Audio::PlayChatBgm() { PlayBgm(ChatTheme()); }

void Audio::StopBgm(bool fade) {
    if (fade) {
        Threading::MainThread::Construct();
        // The id is not cleared yet: FadeOutMusic compares it at the end to see whether its track
        // is still the current one.
        Threading::MainThread::EnqueueCoroutine(FadeOutMusic());
    } else {
        currentBgmId.clear();
        Music().Stop();
    }
}

void Audio::UpdateBgmVolume(float volume) {
    if (!Music().IsPlaying()) Music().Play();
    Music().SetVolume(volume);
}

float Audio::GetBgmVolume() { return Music().Volume(); }

const std::string& Audio::CurrentBgmId() { return currentBgmId; }

// Nothing is stopped here; music and voice play on.
void Audio::ClearPlayResourceIds() {
    currentBgmId.clear();
    currentVoiceId.clear();
}

void Audio::StartSfx(std::string identifier, const SfxOptions& options) {
    const float volume = StoredSettings::GetFloat(options.emoticon ? Keys::CHARACTER_VOICE : Keys::SFX, Defaults::SFX);
    // Done before the lookups, so that "bell.wav" and "bell" count as the same effect.
    StripExtension(identifier);
    // A looping effect ends with the scene that holds its player; the next scene may start it again.
    std::erase_if(sfxChildren, [](const auto& entry) { return !entry.second; });
    if (volume == 0 || identifier.empty() || sfxChildren.contains(identifier)) return;
    // Ends an earlier run of the same clip, so that quick repeats do not overlap.
    StopSfx(identifier);

    const AudioClip clip =
        options.local ? Platform::Resources::LoadClip(options.path + identifier)
                      : AssetBundleManager::LoadAudio(options.path.empty() ? Bundles::SFX : options.path, identifier);
    if (!clip) return;
    // A player supplied by the caller is not registered, so EndSfx cannot find it, even for a
    // loop; StopSfx can.
    if (options.audioSource) return Play(*options.audioSource, clip, options.loop, volume);
    const Source player = NewPlayer("effect");
    if (options.loop) {
        sfxChildren[identifier] = player;
    } else {
        // A button's sound often comes just before a scene change and has to outlast it.
        // SelfDestruction is there to remove the player, which nothing here keeps track of.
        player->Self().KeepAcrossScenes();
        player->Self().AddComponent<Component::SelfDestruction>();
    }
    Play(*player, clip, options.loop, volume);
}

// Matches by clip name among all audio sources found, whoever created them. A looping effect stays
// registered after this, and StartSfx ignores it until EndSfx is called or its scene ends.
void Audio::StopSfx(const std::string& identifier) {
    for (const auto& player : Platform::Object::FindComponents<Platform::AudioSource>()) {
        if (player->Clip() && player->Clip().Name() == identifier) player->Stop();
    }
}

void Audio::EndSfx(const std::string& identifier) {
    // The entry is removed even when its player went with the scene. The name must have no
    // extension, as StartSfx stores it.
    const auto entry = sfxChildren.extract(identifier);
    if (!entry || !entry.mapped()) return;
    entry.mapped()->Stop();
    entry.mapped()->Destroy();
}

// Cuts at the first dot, so "a.b.wav" becomes "a". Without a dot the name is kept whole.
void Audio::StripExtension(std::string& identifier) { identifier = identifier.substr(0, identifier.find('.')); }

bool Audio::PlayVoice(const std::string& identifier) {
    float duration = 0;
    return PlayVoice(identifier, duration);
}

bool Audio::PlayVoice(const std::string& identifier, float& duration) {
    return ExecuteAudioPlay(identifier, duration, false);
}

bool Audio::PlayPhoneVoice(const std::string& identifier, float& duration) {
    return ExecuteAudioPlay(identifier, duration, true);
}

bool Audio::ExecuteAudioPlay(const std::string& identifier, float& duration, bool usePhone) {
    const std::string fileId = ExtractVoiceFileId(identifier);
    // StartVoice gets the full identifier, not the file id, because the check for a repeat
    // compares full identifiers.
    const bool started =
        !fileId.empty() && StartVoice(identifier, AssetBundleManager::SearchForVoice(fileId, usePhone));
    // `voiceDuration` still holds the length of an earlier voice after a failure, so the caller
    // gets 0 instead.
    duration = started ? voiceDuration : 0;
    return started;
}

bool Audio::PlayFreeTalk(const std::string& identifier) {
    return PlayVoiceEveryWhere(identifier, Bundles::DIRECTORY::FREE_TALK + identifier);
}

// Skips ExtractVoiceFileId, so the id needs no number and the same voice may be started twice in a
// row.
bool Audio::PlayVoiceEveryWhere(const std::string& identifier, const std::string& path) {
    return StartVoice(identifier, AssetBundleManager::LoadAudio(path, identifier));
}

void Audio::PauseVoice(bool pauseState) {
    pauseVoice = pauseState;
    if (pauseState) {
        // Without a voice there is nothing left to wait for: a call resumes at once.
        oldTime = IsVoicePlaying() ? voiceDuration - voiceInstance->Time() : 0;
        if (voiceInstance) voiceInstance->Pause();
        return;
    }
    if (const auto& call = Chat::Command::Controller::Arbiter::PhoneController) {
        // Moves the call's next command to the end of the voice: resuming at 100 with 5 seconds
        // left gives 105.
        call->Config.CommandTime = static_cast<float>(Platform::Frame::Time()) + oldTime;
    }
    if (voiceInstance) voiceInstance->Resume();
}

bool Audio::IsVoicePaused() { return pauseVoice; }

void Audio::StopVoice() {
    if (voiceInstance) voiceInstance->Stop();
}

void Audio::ResetVoiceId() { currentVoiceId.clear(); }

bool Audio::IsVoicePlaying() { return voiceInstance && voiceInstance->IsPlaying(); }

float Audio::CurrentVoidDuration() { return voiceDuration; }

// The number is taken from the first zero on, and parsing drops its padding: "line0042" gives
// "42". An id that begins with a zero is returned as it is. If the rest is not a number the result
// is empty, and ExecuteAudioPlay then plays nothing.
std::string Audio::ExtractVoiceFileId(const std::string& identifier) {
    const size_t firstZero = identifier.find('0');
    if (firstZero == std::string::npos || Text::EqualsIgnoreCase(identifier, currentVoiceId)) return {};
    if (firstZero == 0) return identifier;
    const auto number = Text::ParseLong(identifier.substr(firstZero));
    return number ? std::to_string(*number) : "";
}

// `path` is a copy because it is read only after the wait for the next frame. `success` is called
// even when the file cannot be read. The clip is named after the file without its extension.
Platform::Routine Audio::WindowsAudioReadToFile(std::string path, Platform::Callback<AudioClip> success) {
    co_await Platform::NextFrame();
    success(AudioClip::Decode(Platform::Files::Read(path).value_or(""), std::filesystem::path(path).stem()));
}

}  // namespace Nimbra::Control
