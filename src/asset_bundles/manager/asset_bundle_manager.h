#pragma once

#include <optional>
#include <string>
#include <vector>

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/bundle_type.h"
#include "platform/action.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"

namespace Nimbra::AssetBundleSystem {

/// The loaded bundles of the process, by their path-like names, and the way to the assets in them. A bundle whose
/// file is not on the device is simply not loaded, and lookups in it find nothing.
class AssetBundleManager {
public:
    using BundleType = AssetBundleSystem::BundleType;

    // Loading. The callback runs in every case.

    static Platform::Routine LoadBundle(std::string bundleName, std::optional<BundleType> type = {},
                                        Platform::Action callback = {}, int errorCount = 0);
    /// Takes up a file that was downloaded again.
    static Platform::Routine ReLoadBundle(std::string bundleName, std::optional<BundleType> type = {},
                                          Platform::Action callback = {});
    /// Leaves its loading overlay up for the caller.
    static Platform::Routine ReloadTextAssetBundle(Platform::Action success);
    static void Unload(const std::string& bundleName);
    static void Unload(BundleType type);
    /// Forgets the recently read files, so that the next loads go to the disk.
    static void ClearCache();

    // Lookups.

    static std::vector<std::string> GetBundlesByType(BundleType type);
    static bool BundleContainCheck(const std::string& bundleName);
    static Platform::Sprite LoadTexture(const std::string& bundleName, const std::string& textureName);
    /// Prefers the picture's variant for the current language.
    static Platform::Sprite SearchForTexture(BundleType type, const std::string& textureName);
    static Platform::AudioClip LoadAudio(const std::string& bundleName, const std::string& audioName);
    /// Looks in the first voice bundle only.
    static Platform::AudioClip SearchForVoice(const std::string& audioName, bool usePhone = false);
    /// Notes a bundle that is not loaded in `MissingAssets`.
    static std::optional<std::string> LoadText(const std::string& bundleName, const std::string& textName);
    /// A loose picture that stands in for a bundle in test mode.
    static Platform::Sprite SearchForLocalResource(BundleType type, const std::string& fileName);
    static std::string GetLanguageSuffix();

    // Files and downloads.

    static std::string BundleFolder();
    /// The bundle's file; empty for a name that would leave the bundle folder.
    static std::string GetRelativePath(const std::string& bundleName);
    /// 1 for a bundle that the version map lacks, 0 for an unreadable entry.
    static int ResolveVersionNumber(const std::string& bundleName);
    /// Downloads one content key into the bundle folder, as a request that fails beyond `size` bytes (0 when the
    /// list does not say). After a second failure, `fail` runs in place of `callback`.
    static Platform::Routine CacheBundle(std::string uri, int64_t size, Platform::Action callback,
                                         Platform::Action fail, int errorCount = 0);
    static std::string ExtractRawBundleName(const std::string& url);
    static void SaveBundleVersion(const std::string& itemKey, const std::string& info);
    static void SaveBundleDownloadCount(const std::string& itemKey);
};

}  // namespace Nimbra::AssetBundleSystem
