/*
 * Runs one check each time the view is opened. Open raises a shared flag and checks the network,
 * FetchBundleList loads the bundle information, and DoCheckUpdate then finishes, asks, reports a
 * lack of space or downloads. The check ends in Succeed, which closes the view and runs the stored
 * action, or in Cancel, which closes it without that action. CloseDown only hides the view, so the
 * values given to the setters still hold at the next Open.
 */
#include "interface/component/update_view.h"

#include "asset_bundles/load_asset/arbiter.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/hard_disk.h"
#include "game_flow/control/extra.h"
#include "interface/control/user_interface.h"
#include "platform/device.h"
#include "platform/text.h"

namespace Nimbra::Component {
namespace {

namespace Text = Platform::Text;
using AssetBundleSystem::AssetBundleManager;
using Control::UserInterface;
using Localization::Translation;

LoadAsset::RemoteAssets& DownloadList() {
    return LoadAsset::Arbiter::SplitDownloadAssetBundleManager.downloadAssetBundleList;
}

std::string WithSize(const char* key, float megabytes) {
    return Translation::GetFormat(key, Text::ToString(megabytes, "0.##"));
}

}  // namespace

// The flag is static and outlives the view. If a scene ended during a download and left it set,
// text message banners would go on offering only to close.
void UpdateView::OnDestroy() {
    DownloadView::OnDestroy();
    UserInterface::updateLoadingViewing = false;
}

UpdateView& UpdateView::setSuccessAction(Platform::Action action) {
    successAction = std::move(action);
    return *this;
}

// An empty name leaves an earlier one in place, so this cannot switch the special loading off
// again.
UpdateView& UpdateView::SetIfSpecial(const std::string& name) {
    if (!name.empty()) specialName = name;
    return *this;
}

UpdateView& UpdateView::AskedPopupSetting(bool state) {
    IgnorePopup = state;
    return *this;
}

void UpdateView::Open() {
    Self().Show();
    BeginCheck();
    // Set before the network check, since a callback that ran at once could reach CloseDown, and
    // setting the flag afterwards would then leave it raised on a hidden view.
    UserInterface::updateLoadingViewing = true;
    NetWorkCheck(Guard([this] { FetchBundleList(); }));
}

void UpdateView::CloseDown() {
    KeepScreenAwake(false);
    UserInterface::updateLoadingViewing = false;
    Self().Hide();
}

// With `ignorePopup` false, a short list asks first and a long one starts at once, both with a
// completion popup. With it true, a short list starts at once and a long one asks, both without
// that popup.
UpdateView::Prompts UpdateView::PromptsFor(size_t itemCount, bool ignorePopup) {
    return {.question = itemCount >= kSideBySideFrom ? ignorePopup : !ignorePopup, .completionPopup = !ignorePopup};
}

void UpdateView::FetchBundleList() {
    // Accepting repeats the fetch, as often as it fails; refusing goes through Cancel.
    const auto offerRetry = [this] {
        Ask(Translation::Get("general.error_network"), Guard([this] { FetchBundleList(); }));
    };
    LoadAsset::Arbiter::AllAssetBundleInformation.Init(Guard([this] { DoCheckUpdate(); }), Guard(offerRetry));
}

void UpdateView::DoCheckUpdate() {
    AssetBundleManager::ClearCache();
    const auto& list = DownloadList();
    _downloadCount = 0;
    _objectCount = static_cast<int>(list.size());
    // The template can ask for this note, which is then shown even when nothing is missing.
    const bool downloadCount3Out = Field("downloadCount3Out").AsBool();
    const std::string countNote = downloadCount3Out ? Translation::Get("assetbundle.check_bundle.count") : "";
    if (list.empty()) return downloadCount3Out ? Ask(countNote, Guard([this] { Succeed(); })) : Succeed();

    const float megabytes = LoadAsset::TotalMegabytes(list);
    int freeMegabytes = 0;
    if (!Utility::HardDisk::HasDeviceFreeDiskSize(megabytes, freeMegabytes)) {
        return ReportLackOfSpace(megabytes, freeMegabytes);
    }
    if (list.size() >= kSideBySideFrom) description.SetText(Translation::Get("loading.game_data_description_download"));
    const Prompts prompts = PromptsFor(list.size(), IgnorePopup);
    // The list is looked up again when the download starts, which may be long after the question
    // was shown. `prompts` is a local and has to be copied.
    const Platform::Action download = Guard(
        [this, prompts] { StartDownloads(DownloadList(), Guard([this] { Succeed(); }), prompts.completionPopup); });
    if (prompts.question) {
        // Without a count note the text would end in two line breaks, which TrimEnd removes.
        Ask(Text::TrimEnd(WithSize("general.download_warning", megabytes) + "\n\n" + countNote), download);
    } else {
        download();
    }
}

void UpdateView::ReportLackOfSpace(float megabytes, int freeMegabytes) {
    Control::Loggly::LogNotice(
        Constants::LOGGLY::ERROR::DISK_FREE_SPACE_LACK,
        Text::Format("{0} Method Name = {1}, DemandSize = {2}, FreeSize = {3}, DeviceName = {4} OS_Version = {5}",
                     "UpdateView", "DoCheckUpdate", megabytes, freeMegabytes, Platform::Device::Model(),
                     Platform::Device::OperatingSystem()));
    // The player is told only the size needed; the log entry also has the free space. Cancel comes
    // before the scene change, so the overlay and the flag are cleared first.
    UserInterface::ShowPopupOK(WithSize("general.device_free_space_error", megabytes), Guard([this] {
                                   Cancel();
                                   Control::Level::LoadPreviousScene();
                               }));
}

void UpdateView::Ask(const std::string& question, Platform::Action accepted) {
    UserInterface::ShowPopup(question, {.okEvent = std::move(accepted), .cancelEvent = Guard([this] { Cancel(); })});
}

void UpdateView::Succeed() {
    // The view closes first, because the caller's action may well open it again.
    const Platform::Action finish = Guard([this, action = successAction] {
        CloseDown();
        action();
    });
    if (specialName.empty()) return finish();
    Threading::MainThread::EnqueueCoroutine(LoadAndContinue(finish));
}

void UpdateView::Cancel() {
    // The loader that waits for this view ends here, however often it has raised the overlay.
    UserInterface::SoftLoadingViewOblirerate();
    CloseDown();
}

// `callback` is taken by value because the coroutine uses it after its suspensions. In extra mode
// no bundle is loaded, but the callback still runs.
Platform::Routine UpdateView::LoadAndContinue(Platform::Action callback) {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_asset_scenario"));
    if (!Control::Extra::ExtraMode) {
        for (const auto& bundle : TextBundles()) co_await AssetBundleManager::LoadBundle(bundle);
    }
    // Takes back just the one show made above, so that shows counted for other callers keep the
    // overlay up.
    UserInterface::SoftLoadingViewCloseDown();
    callback();
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::UpdateView)
