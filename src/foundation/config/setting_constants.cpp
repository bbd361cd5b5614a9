/*
 * Turns a voice or a speaker's name into a stored on/off setting, and supplies the device values
 * that are known at run time. Reads and writes build their key through GetSaveKey, which keeps
 * them on the same entry.
 */
#include "foundation/config/setting_constants.h"

#include "foundation/config/app/app_config.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/utility/player_prefs.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace Nimbra::Config::Constants {

namespace SETTING::PREFS::SOUND {

// The enum's number is the index into VOICE_NAMES: drav is 1, so the key becomes
// "prefs.sound.voice.drav". A wrong order in either list would silently switch another character's
// voice.
std::string GetSaveKey(eVoiceName voiceName) {
    return Platform::Text::Format(DEFAULT_FORMAT, VOICE_NAMES.at(static_cast<size_t>(voiceName)));
}

// The 1 passed with the key is the same number that IsPlayVoice takes as on.
int GetVoice(eVoiceName voiceName) { return Platform::StoredSettings::GetInt(GetSaveKey(voiceName), 1); }

// Stores the number unchanged. Since IsPlayVoice tests for exactly 1, a stored 2 counts as off
// just like 0.
void SetVoice(eVoiceName voiceName, int isOn) { Utility::PlayerPrefs::SetInt(GetSaveKey(voiceName), isOn); }

bool IsPlayVoice(eVoiceName voiceName) { return GetVoice(voiceName) == 1; }

// An empty speaker uses the setting of other. A name is put in lower case before the lookup, so
// "Torvane" and "torvane" ask for the same key, and the voice found goes to the enum overload
// above.
bool IsPlayVoice(const std::string& speaker) {
    if (speaker.empty()) return IsPlayVoice(eVoiceName::other);
    return IsPlayVoice(DataModel::NXDataTable::GetVoiceNameKey(Platform::Text::ToLower(speaker)));
}

}  // namespace SETTING::PREFS::SOUND

// Reads the current settings at each call, so a changed guest domain shows in the next result.
std::string DEVICE::GUEST_QUALIFIER() { return "@" + Platform::Settings::Current().GuestDomain; }

std::string DEVICE::VERSION() { return App::AppConfig::GetAppVersion(); }

int DEVICE::BUNDLE() { return App::AppConfig::GetAppCode(); }

}  // namespace Nimbra::Config::Constants
