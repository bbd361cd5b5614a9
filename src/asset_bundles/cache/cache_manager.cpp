/*
 * Clears the bundle cache when the stored bundle code is missing or differs from the app's.
 */
#include "asset_bundles/cache/cache_manager.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/utility/player_prefs.h"
#include "platform/stored_settings.h"

namespace Nimbra::Control {

void CacheManager::Run() {
    using Platform::StoredSettings;
    const char* key = Constants::SETTING::PREFS::RESOURCE_BUNDLE_CACHE;
    const int versionCode = Constants::DEVICE::BUNDLE();
    if (StoredSettings::HasKey(key) && StoredSettings::GetInt(key) == versionCode) return;
    AssetBundleSystem::AssetBundleManager::ClearCache();
    // Stored only after the clearing, so that a run cut off in between clears again next time.
    Utility::PlayerPrefs::SetInt(key, versionCode);
}

}  // namespace Nimbra::Control
