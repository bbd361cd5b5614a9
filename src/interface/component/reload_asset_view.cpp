/*
 * Downloads missing bundles, reloads the text bundles and then runs everyone's success action.
 * Initailize gathers the requests, CheckUpdate asks which files are needed, Download fetches them
 * and LoadAndContinue finishes. Each path that succeeds ends in CompleteAction, which also closes
 * the view.
 */
#include "interface/component/reload_asset_view.h"

#include <algorithm>
#include <utility>

#include "asset_bundles/config/asset_bundle_constants.h"
#include "asset_bundles/load_asset/arbiter.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"

namespace Nimbra::Component {

void ReloadAssetView::Initailize(std::vector<std::string> reloadAssets, Platform::Action successAction) {
    // A view that is shown again while it downloads keeps what it was asked for before, and whoever waits on it.
    waiting.push_back(std::move(successAction));
    // Asking for {a, b} and then {b, c} leaves {a, b, c}, with both success actions waiting.
    for (auto& asset : reloadAssets) {
        if (std::ranges::find(ReloadAssets, asset) == ReloadAssets.end()) ReloadAssets.push_back(std::move(asset));
    }
    CompleteAction = Guard([this] {
        KeepScreenAwake(false);
        // The list is emptied before the actions run, so one that adds a new request does not
        // change the list being walked.
        for (const auto& action : std::exchange(waiting, {})) {
            if (action) action();
        }
        CloseDown();
    });
    if (ReloadAssets.empty()) return CompleteAction();
    BeginCheck();
    CheckUpdate();
}

void ReloadAssetView::CheckUpdate() {
    LoadAsset::Arbiter::ReLoadMissingBundleAsync(Constants::AWS::S3::DIRECTORY::PLATFORM, ReloadAssets,
                                                 Guard([this](const RemoteAssets& entries) { Download(entries); }));
}

void ReloadAssetView::Download(RemoteAssets entries) {
    // With nothing to fetch, the text bundles are not read again.
    if (entries.empty()) return CompleteAction();
    _objectCount = static_cast<int>(entries.size());
    StartDownloads(entries, Guard([this] { StartRoutine(LoadAndContinue(CompleteAction)); }), false, Chains::One);
}

// The callback is taken by value, so the coroutine holds its own copy while it waits. Bundles are
// reloaded one after another, and MissingAssets is cleared only after the last.
Platform::Routine ReloadAssetView::LoadAndContinue(Platform::Action callback) {
    for (const auto& bundle : TextBundles()) co_await AssetBundleSystem::AssetBundleManager::ReLoadBundle(bundle);
    Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES::MissingAssets.clear();
    callback();
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::ReloadAssetView)
