#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "asset_bundles/load_asset/all_asset_bundle_information.h"
#include "asset_bundles/load_asset/split_download_asset_bundle_manager.h"

namespace Nimbra::LoadAsset {

/// Holds the remote bundle list and the download groups for the process.
class Arbiter {
public:
    static inline LoadAsset::AllAssetBundleInformation AllAssetBundleInformation;
    static inline LoadAsset::SplitDownloadAssetBundleManager SplitDownloadAssetBundleManager;

    static void LoadSplitDownloadAssetBundleInfo();
    /// Asks the server for the records of the named bundles; a refusal gives none.
    static void ReLoadMissingBundleAsync(const std::string& platform, const std::vector<std::string>& targetList,
                                         Platform::Callback<const RemoteAssets&> success);
    /// 0 when the bundle has no file.
    static uint32_t GetLocalFileSize(const std::string& fileName);
};

}  // namespace Nimbra::LoadAsset
