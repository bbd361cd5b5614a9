/*
 * Gives the loading code one shared place for the bundle list and the download groups, and adds a
 * request for single bundles and a check of a local file's size.
 */
#include "asset_bundles/load_asset/arbiter.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/threading/main_thread.h"
#include "platform/files.h"
#include "web_service/client/info_manager.h"

namespace Nimbra::LoadAsset {

void Arbiter::LoadSplitDownloadAssetBundleInfo() { SplitDownloadAssetBundleManager.Load(); }

void Arbiter::ReLoadMissingBundleAsync(const std::string& platform, const std::vector<std::string>& targetList,
                                       Platform::Callback<const RemoteAssets&> success) {
    // The records go to the callback alone and the stored list stays as it is. Both values are
    // captured by copy, as the reply comes after this method has returned.
    const auto take = [platform, success](const std::optional<Platform::Json>& reply) {
        success(reply ? ReadBundleList(*reply, platform) : RemoteAssets());
    };
    Threading::MainThread::EnqueueCoroutine(WebService::InfoManager::GetAssetUpdates(platform, take, targetList));
}

uint32_t Arbiter::GetLocalFileSize(const std::string& fileName) {
    const auto size = Platform::Files::Size(AssetBundleSystem::AssetBundleManager::GetRelativePath(fileName));
    // A missing file counts as 0 bytes, which puts it at or below any short-file threshold.
    return static_cast<uint32_t>(size.value_or(0));
}

}  // namespace Nimbra::LoadAsset
