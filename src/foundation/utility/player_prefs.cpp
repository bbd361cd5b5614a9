/*
 * Passes each change to the platform's store and saves at once, so that no separate save call is
 * needed.
 */
#include "foundation/utility/player_prefs.h"

#include "foundation/config/setting_constants.h"
#include "platform/engine/scenes.h"

namespace Nimbra::Utility {

using Platform::StoredSettings;

void PlayerPrefs::SetInt(const std::string& key, int value) {
    StoredSettings::SetInt(key, value);
    StoredSettings::Save();
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    StoredSettings::SetFloat(key, value);
    StoredSettings::Save();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    StoredSettings::SetString(key, value);
    StoredSettings::Save();
}

void PlayerPrefs::SetReferrerScene() {
    static const Constants::TextList passedOver{"SaveStateList", "Setting", "TextMessage"};
    const std::string& scene = Platform::Scenes::ActiveName();
    // On a listed scene the earlier record stays: if "Home" was recorded and this runs in
    // "Setting", the way back still leads to "Home".
    if (!passedOver.Contains(scene)) SetString(Constants::SETTING::PREFS::REFERRING_LEVEL, scene);
}

}  // namespace Nimbra::Utility
