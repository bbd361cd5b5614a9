#pragma once

#include <optional>
#include <string>

#include "asset_bundles/load_asset/remote_asset.h"
#include "platform/action.h"
#include "platform/owner.h"

namespace Nimbra::LoadAsset {

/// The list of every bundle on the content server, fetched once per process.
class AllAssetBundleInformation : public Platform::Owner {
public:
    /// Runs the callback once the server has answered. A refusal leaves the list empty, to be asked for again.
    /// With `fail`, a failed request is left to the caller instead of the retry popup.
    void Init(Platform::Action callback, Platform::Action fail = {});
    void DoInitAssetBundleInfos(const std::string& osPlatform, Platform::Action callback, Platform::Action fail = {});
    void DoUpdateDownloadAssetBundleDictionary(const Platform::Json& reply);

    /// In the server's order, one record for each key.
    const RemoteAssets& DownloadAssetBundleInfos() const { return downloadAssetBundleInfos; }

private:
    RemoteAssets downloadAssetBundleInfos;
    bool isFetched = false;
};

}  // namespace Nimbra::LoadAsset
