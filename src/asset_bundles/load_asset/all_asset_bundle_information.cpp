/*
 * Fetches the list of remote bundles and keeps it for later callers. The first reply is stored and
 * at once used to build the default download list; after that, Init calls back directly without a
 * request.
 */
#include "asset_bundles/load_asset/all_asset_bundle_information.h"

#include "asset_bundles/load_asset/arbiter.h"
#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "web_service/client/info_manager.h"

namespace Nimbra::LoadAsset {

using Constants::AWS::S3::DIRECTORY::PLATFORM;

void AllAssetBundleInformation::Init(Platform::Action callback, Platform::Action fail) {
    if (isFetched) {
        callback();
    } else {
        DoInitAssetBundleInfos(PLATFORM, callback, fail);
    }
}

void AllAssetBundleInformation::DoInitAssetBundleInfos(const std::string& osPlatform, Platform::Action callback,
                                                       Platform::Action fail) {
    const auto take = Guard([this, callback](const std::optional<Platform::Json>& reply) {
        if (reply) {
            // The records must be stored first, because building the default list reads them back
            // through Arbiter.
            DoUpdateDownloadAssetBundleDictionary(*reply);
            Arbiter::SplitDownloadAssetBundleManager.SetDefaultDownloadAssetBundleList();
        }
        // Runs after a refusal too, so the callback cannot take the list to be filled.
        callback();
    });
    Threading::MainThread::EnqueueCoroutine(WebService::InfoManager::GetAssetUpdates(osPlatform, take, {}, fail));
}

void AllAssetBundleInformation::DoUpdateDownloadAssetBundleDictionary(const Platform::Json& reply) {
    downloadAssetBundleInfos = ReadBundleList(reply, PLATFORM);
    // Set only here, so a refused or failed request leaves the next Init to ask again.
    isFetched = true;
}

}  // namespace Nimbra::LoadAsset
