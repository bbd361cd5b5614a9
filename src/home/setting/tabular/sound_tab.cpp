/*
 * Shows a slider for each volume and a toggle for each voice, and writes changes to the settings
 * as they are made. Start fills the sliders from kVolumes and creates one VoiceToggleModel for
 * each entry of kSpeakers. The rows are kept in _voiceModelList so that the default button can
 * reset them together with the sliders. A slider's change goes through StoreVolume, while a row
 * reads and writes its own voice setting.
 */
#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/utility/player_prefs.h"
#include "home/setting/with_sound.h"
#include "interface/component/base_tab.h"
#include "platform/stored_settings.h"

namespace Nimbra::Setting::Tabular {
namespace {

namespace Defaults = Constants::SETTING::DEFAULT::SOUND;
namespace Keys = Constants::SETTING::PREFS::SOUND;
namespace SFX = Constants::AUDIO::SFX;
using Constants::SETTING::eVoiceName;
using Control::Audio;

// Start and ResetToDefaults both loop over these rows, so a new volume needs one row and a slider
// child of that name.
struct Volume {
    const char* slider;
    const char* key;
    float standard;
};
constexpr Volume kVolumes[]{{"bgmSlider", Keys::BGM, Defaults::BGM},
                            {"sfxSlider", Keys::SFX, Defaults::SFX},
                            {"voiceSlider", Keys::VOICE, Defaults::VOICE},
                            {"voiceSfxSlider", Keys::CHARACTER_VOICE, Defaults::VOICE}};

/// In the order of eVoiceName; the last row stands for everyone else.
constexpr const char* kSpeakers[]{"h", "g", "s", "y", "j", "v", "r", "x", nullptr};

}  // namespace

/// Switches one character's voice on or off.
class VoiceToggleModel : public Platform::Component {
public:
    void Set(eVoiceName voice) {
        _voiceName = voice;
        // The enum value is the index here and in VOICE_NAMES, so the lists must keep the same
        // order. Voice 0 gives "h", hence the text key "name.h" and the portrait "h"; the null
        // entry gives "setting.voice_others" and "d".
        const char* speaker = kSpeakers[static_cast<int>(voice)];
        Self().SetName("voice_" + Constants::SETTING::VOICE_NAMES[static_cast<size_t>(voice)]);
        Self().Set("textKey", speaker ? std::string("name.") + speaker : "setting.voice_others");
        Self().Set("portrait", speaker ? speaker : "d");
        // Set before the handler is attached, so building the row neither plays the effect nor
        // stores the value again.
        Toggle().SetOn(Keys::IsPlayVoice(voice));
        Toggle().OnChanged([voice](bool isOn) {
            Audio::StartSfx(SFX::DIGI_DROP);
            Keys::SetVoice(voice, isOn);
        });
    }

    // Set must have run first: until then _voiceName is the enum's zero value, and the wrong voice
    // would be stored.
    void SetDefaultToggleOn() {
        Toggle().SetOn(true);
        Keys::SetVoice(_voiceName, 1);
    }

private:
    Platform::Toggle Toggle() const { return Self().As<Platform::Toggle>(); }

    eVoiceName _voiceName{};
};

/// The volumes and the voices. Every change is stored at once.
class SoundTab : public Nimbra::Component::Tabular::BaseTab {
public:
    void Start() override {
        defaultButton.SetAction(WithSound(SFX::DIGI_CHIME_DROP, Guard([this] { ResetToDefaults(); })));
        for (const auto& volume : kVolumes) {
            SliderOf(volume).OnChanged([key = volume.key](float value) { StoreVolume(key, value); });
            SliderOf(volume).SetValue(Platform::StoredSettings::GetFloat(volume.key, volume.standard));
        }
        for (int voice = 0; voice < std::ssize(kSpeakers); ++voice) {
            _voiceModelList.push_back(Platform::Instantiate<VoiceToggleModel>("Setting/VoiceToggle", voiceGrid));
            _voiceModelList.back()->Set(static_cast<eVoiceName>(voice));
        }
    }

private:
    static void StoreVolume(const std::string& key, float value) {
        Audio::StartSfx(SFX::DIGI_CLICK);
        Utility::PlayerPrefs::SetFloat(key, value);
        // Background music takes the new volume at once; other keys are only stored here. As key
        // is a std::string, this compares the text and not the addresses.
        if (key == Keys::BGM) Audio::UpdateBgmVolume(value);
    }

    void ResetToDefaults() {
        for (const auto& volume : kVolumes) {
            SliderOf(volume).SetValue(volume.standard);
            // Written directly, so storing the default does not depend on SetValue calling the
            // change handler.
            Utility::PlayerPrefs::SetFloat(volume.key, volume.standard);
        }
        for (const auto& row : _voiceModelList) row->SetDefaultToggleOn();
    }

    Platform::Slider SliderOf(const Volume& volume) const { return Self().Child(volume.slider).As<Platform::Slider>(); }

    Platform::Button defaultButton{this, "defaultButton"};
    Platform::Object voiceGrid{this, "voiceGrid"};
    std::vector<Platform::Ref<VoiceToggleModel>> _voiceModelList;
};

}  // namespace Nimbra::Setting::Tabular

NIMBRA_COMPONENT(Nimbra::Setting::Tabular::VoiceToggleModel)
NIMBRA_COMPONENT(Nimbra::Setting::Tabular::SoundTab)
