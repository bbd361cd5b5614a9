#pragma once

#include <optional>
#include <vector>

#include "asset_bundles/load_asset/remote_asset.h"
#include "interface/component/base_transitory.h"
#include "platform/engine.h"

namespace Nimbra::AssetBundleSystem {

/// Base of everything that downloads a list of bundles behind a progress bar.
class InstallBoard : public Component::Transitory::BaseTransitory {
public:
    using RemoteAssets = LoadAsset::RemoteAssets;

    /// A list this long is downloaded in several chains side by side, unless it is asked for in one.
    static constexpr size_t kSideBySideFrom = 12;
    enum class Chains { SideBySideWhenLong, One };

    /// The bar follows the count, which changes only as a download ends or starts: between, the board rests.
    void Update() override;
    void OnDestroy() override;

    virtual void CheckUpdate() {}
    /// Prepares what the next screen needs, then runs the callback. This one only waits a frame.
    virtual Platform::Routine LoadAndContinue(Platform::Action callback);

    /// Shows the bar, empties `list` and downloads it; `success` runs when all of it is on the device.
    void StartDownloads(RemoteAssets& list, Platform::Action success, bool showCompletePopup,
                        Chains chains = Chains::SideBySideWhenLong);
    /// Runs the callback once the device is online.
    void NetWorkCheck(Platform::Action callback);
    void KeepScreenAwake(bool awake);

    /// The count runs one ahead of the finished downloads, so it equals the total while the last one runs.
    static float Percentage(int prograss, int baseValue);
    /// Shows it at once, also where it changes after this frame's `Update`.
    void SetPercentage(int prograss, int baseValue) {
        DoUpdateProgress(PerentResult = Percentage(prograss, baseValue));
    }
    void DoInitProgressBar();
    void DoUpdateProgress(float percent);
    Platform::Routine CheckPercentage(Platform::Action success, bool showCompletePopup);

    /// Three equal parts, and a fourth for the rest.
    static std::vector<RemoteAssets> DivideDownloadLists(const RemoteAssets& list);
    void QueueMultipleDownloadLists(const RemoteAssets& list);
    /// Downloads the bundles one after another. A failure offers a retry.
    void LoadNextObject(RemoteAssets chain);

protected:
    Platform::Label prograsValue{this, "prograsValue"};
    /// A `Picture` or anything else with a `fillAmount`.
    Platform::Image percentageBar{this, "percentageBar"};
    Platform::Label prograss{this, "prograss"};
    Platform::Object envelpe{this, "envelpe", Platform::Optional};
    Platform::Object statusBar{this, "statusBar"};
    Platform::Label title{this, "title"};
    Platform::Label description{this, "description"};

    float PerentResult = 0;
    int _downloadCount = 0;
    int _objectCount = 0;
    /// Stops every chain before its next download.
    bool downloadCancel = false;

private:
    void FinishDownload(RemoteAssets chain);
    void OfferRetry(RemoteAssets chain);

    std::vector<RemoteAssets> stalledChains;
    bool keepsScreenAwake = false;
    /// What the bar shows; none before the first frame.
    std::optional<float> shownPercent;
};

}  // namespace Nimbra::AssetBundleSystem
