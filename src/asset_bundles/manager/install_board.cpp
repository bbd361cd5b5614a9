/*
 * Downloads a list of bundles in one or more chains and shows their shared progress. Each chain
 * carries its remaining bundles from callback to callback, dropping the front one after its file
 * has passed the size check. The chains meet in one counter, and a routine that watches the
 * percentage made from it runs the success action. Failed chains are parked together until the
 * user retries.
 */
#include "asset_bundles/manager/install_board.h"

#include <cmath>
#include <utility>

#include "asset_bundles/load_asset/arbiter.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "platform/text.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::AssetBundleSystem {

using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Platform::Routine;

void InstallBoard::Update() {
    // The empty optional differs from every number, so the first frame draws even 0.
    if (shownPercent != PerentResult) DoUpdateProgress(PerentResult);
    Rest();
}

void InstallBoard::OnDestroy() {
    KeepScreenAwake(false);
    BaseTransitory::OnDestroy();
}

Routine InstallBoard::LoadAndContinue(Action) { co_await Platform::NextFrame(); }

void InstallBoard::StartDownloads(RemoteAssets& list, Action success, bool showCompletePopup, Chains chains) {
    // The caller's list is empty before any callback can run, so no later call starts the same
    // bundles again.
    const RemoteAssets wanted = std::exchange(list, {});
    _objectCount = static_cast<int>(wanted.size());
    _downloadCount = 1;
    // This has to come before `CheckPercentage` starts: a result of 100 left from an earlier list
    // would end its wait at once.
    SetPercentage(_downloadCount, _objectCount);
    statusBar.Show();
    StartRoutine(CheckPercentage(success, showCompletePopup));
    if (chains == Chains::One || wanted.size() < kSideBySideFrom) {
        LoadNextObject(wanted);
    } else {
        QueueMultipleDownloadLists(wanted);
    }
}

void InstallBoard::NetWorkCheck(Action callback) {
    WebService::WebManager::Web().RetryNetworkConnectCheck(Guard(callback));
}

void InstallBoard::KeepScreenAwake(bool awake) {
    // The platform is called on a change only, so the repeated release in `OnDestroy` costs
    // nothing.
    if (std::exchange(keepsScreenAwake, awake) != awake) Platform::Desktop::KeepScreenAwake(awake);
}

// With four bundles the bar goes 25, 50, 75, 99.9 and, after the last, 5 of 4 gives 125 and so
// 100. Equality stops short of 100 because the last download is still running. An empty list gives
// 1 / 0, an infinity that passes the 100 mark, so it completes without a download.
float InstallBoard::Percentage(int prograss, int baseValue) {
    const float percent = static_cast<float>(prograss) / static_cast<float>(baseValue) * 100;
    if (std::isfinite(percent) && percent >= 101) return 100;
    return prograss == baseValue ? 99.9f : percent;
}

void InstallBoard::DoInitProgressBar() {
    statusBar.Hide();
    PerentResult = 0;
    DoUpdateProgress(0);
}

void InstallBoard::DoUpdateProgress(float percent) {
    // The value is kept uncapped to match `PerentResult`; a capped one would differ above 100 and
    // be redrawn every frame.
    shownPercent = percent;
    percent = std::min(percent, 100.0f);
    prograsValue.SetText(Platform::Text::ToString(percent, "0.##") + "%");
    percentageBar.SetFillAmount(percent * 0.01f);
}

Routine InstallBoard::CheckPercentage(Action success, bool showCompletePopup) {
    // Looked at every frame, which the downloads run anyway: once a second, the bar stood at 100 % for up to two
    // seconds before the board went on.
    co_await Platform::Until([this] { return PerentResult >= 100; });
    KeepScreenAwake(false);
    if (showCompletePopup) {
        UserInterface::ShowPopupOK(Translation::Get("general.success"), success);
    } else {
        success();
    }
}

std::vector<LoadAsset::RemoteAssets> InstallBoard::DivideDownloadLists(const RemoteAssets& list) {
    // 12 bundles make chains of 4, 4 and 4, and 14 make 4, 4, 4 and 2. The minimum of 1 keeps the
    // loop moving for lists under three.
    const size_t chunk = std::max<size_t>(list.size() / 3, 1);
    std::vector<RemoteAssets> chains;
    for (size_t first = 0; first < list.size(); first += chunk) {
        chains.emplace_back(list.begin() + first, list.begin() + std::min(first + chunk, list.size()));
    }
    return chains;
}

void InstallBoard::QueueMultipleDownloadLists(const RemoteAssets& list) {
    for (const auto& chain : DivideDownloadLists(list)) {
        // The chain is captured by value, as the list is gone when the queued action runs.
        Threading::MainThread::EnqueueAction(Guard([this, chain] { LoadNextObject(chain); }));
    }
}

void InstallBoard::LoadNextObject(RemoteAssets chain) {
    // Cancelling is noticed between downloads, so one under way still ends and is recorded.
    if (downloadCancel) {
        _downloadCount = 0;
        return;
    }
    if (chain.empty()) return;
    StartRoutine(AssetBundleManager::CacheBundle(chain.front()->CDNKey(), chain.front()->Size,
                                                 Guard([this, chain] { FinishDownload(chain); }),
                                                 Guard([this, chain] { OfferRetry(chain); })));
}

void InstallBoard::FinishDownload(RemoteAssets chain) {
    const auto asset = chain.front();
    // An answer cut short would load as nothing, and the next check would want it again anyway.
    const uint32_t written = LoadAsset::Arbiter::GetLocalFileSize(asset->Key);
    if (asset->IsCutShort(written)) {
        Platform::Log::Warning("The download of {} gave {} of {} bytes", asset->Key, written, asset->Size);
        return OfferRetry(std::move(chain));
    }
    // The front leaves the chain only here, so a retry begins with the bundle that failed, whose
    // recorded version is still the old one.
    chain.erase(chain.begin());
    SetPercentage(++_downloadCount, _objectCount);
    AssetBundleManager::SaveBundleVersion(asset->Key, asset->VersionText());
    AssetBundleManager::SaveBundleDownloadCount(asset->Key);
    LoadNextObject(std::move(chain));
}

void InstallBoard::OfferRetry(RemoteAssets chain) {
    // One popup stands for every chain that has stalled.
    stalledChains.push_back(std::move(chain));
    if (stalledChains.size() > 1) return;
    const Action resume = Guard([this] {
        // The list is emptied before the chains resume, so one that stalls again is the first
        // entry and brings up a new popup.
        for (const auto& stalled : std::exchange(stalledChains, {})) LoadNextObject(stalled);
    });
    UserInterface::ShowRetryPopup(Translation::Get("download.failed"), resume, false);
}

}  // namespace Nimbra::AssetBundleSystem
