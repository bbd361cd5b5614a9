/*
 * Settles which language the game uses. A regional edition has a fixed one; otherwise the stored
 * choice counts, and the device language is asked only when nothing has been stored.
 */
#include "foundation/localization/locality.h"

#include "foundation/config/setting_constants.h"
#include "foundation/localization/translation.h"
#include "foundation/utility/player_prefs.h"
#include "platform/device.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Localization {

namespace LOCALE = Constants::LOCALE;
namespace PREFS = Constants::SETTING::PREFS;
using Platform::StoredSettings;

std::string Locality::GetLanguage() {
    // Comes before the stored setting and does not overwrite it.
    if (PublisherManager::IsRegionalService()) return LOCALE::TAIWAN;
    if (auto stored = StoredSettings::GetString(PREFS::LOCALE); LOCALE::ACCEPTED.Contains(stored)) return stored;

    // A stored but unaccepted code becomes Korean; only a missing one leads to detection. The
    // result is stored, so later device changes have no effect.
    const std::string locale = StoredSettings::HasKey(PREFS::LOCALE) ? LOCALE::KOREAN : DetectLanguage();
    SetLanguage(locale);
    return locale;
}

bool Locality::SetLanguage(const std::string& locale) {
    if (!LOCALE::ACCEPTED.Contains(locale)) return false;
    Utility::PlayerPrefs::SetString(PREFS::LOCALE, locale);
    return true;
}

std::string Locality::DetectLanguage() {
    // Only the part before the first dash counts, so "es-MX" gives Spanish; any language other
    // than Korean or Spanish gives English.
    const auto language = Platform::Text::Split(Platform::Device::Language(), '-').front();
    if (language == "ko") return LOCALE::KOREAN;
    return language == "es" ? LOCALE::SPANISH : LOCALE::ENGLISH;
}

std::string Locality::GetUpdateNotice() {
    const auto notice = UpdateNotice.find(GetLanguage());
    // Without a notice for the current language, the general translated text is used.
    return notice != UpdateNotice.end() ? notice->second : Translation::Get("popup.update_reward");
}

}  // namespace Nimbra::Localization
