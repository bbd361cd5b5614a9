/*
 * Runs the download scene, from the first check to the loading of the next level. Start sets up
 * the view and leads through a network check to CheckUpdate, which works on the shared download
 * list that was filled beforehand. An empty list goes straight on; otherwise the player is asked
 * to confirm, or to retry if space is short. Cancelling leaves the board idle with its two
 * buttons, from which CheckAgain starts over. Both the empty list and finished downloads end in
 * LoadNextLevel.
 */
#include "asset_bundles/load_asset/board_manager.h"

#include "asset_bundles/cache/asset_version_arbiter.h"
#include "asset_bundles/load_asset/arbiter.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/utility/hard_disk.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/storage/control.h"
#include "web_service/native/device_helper.h"

NIMBRA_COMPONENT(Nimbra::LoadAsset::BoardManager)

namespace Nimbra::LoadAsset {

using AssetBundleSystem::AssetBundleManager;
using Control::UserInterface;
using Localization::Translation;
namespace ASSET_BUNDLE = Constants::ASSET_BUNDLE;
namespace Text = Platform::Text;

namespace {

// Returns a reference to the shared list, so each call sees its present contents and not a copy
// taken at Start.
RemoteAssets& DownloadList() { return Arbiter::SplitDownloadAssetBundleManager.downloadAssetBundleList; }

std::string WithSize(const char* key, float megabytes) {
    return Translation::GetFormat(key, Text::ToString(megabytes, "0.##"));
}

}  // namespace

void BoardManager::Start() {
    KeepScreenAwake(true);
    loadingView.Show();
    statusBar.Hide();
    checkUpdate.SetText(Translation::Get("loading.game_data_check_update"));
    deleteAllData.SetText(Translation::Get("loading.game_data_delete_all_data"));
    title.SetText(Translation::Get("loading.game_data_title"));
    description.SetText(Translation::Get("loading.game_data_description_check"));
    prograss.SetText(Translation::Get("loading.game_data_prograss"));
    loadingView_updateCheckButton.OnClick(Guard([this] { CheckAgain(); }));
    loadingView_deleteBundlesButton.OnClick(AskToDeleteBundles);
    // The check comes last, when the texts and buttons that its outcome may change are already set
    // up.
    NetWorkCheck([this] { CheckUpdate(); });
}

void BoardManager::CheckUpdate() {
    AssetBundleManager::ClearCache();
    // This method runs again after a retry and from CheckAgain, so the counters start afresh each
    // time.
    _downloadCount = 0;
    _objectCount = static_cast<int>(DownloadList().size());
    // With nothing to fetch there is no popup: the screen may sleep again and the board moves on.
    if (DownloadList().empty()) {
        KeepScreenAwake(false);
        LoadNextLevel();
        return;
    }

    const float megabytes = TotalMegabytes(DownloadList());
    int freeMegabytes = 0;
    // Checked before the player is asked, so that a download which cannot fit is not offered. The
    // call also fills in freeMegabytes for the report.
    if (!Utility::HardDisk::HasDeviceFreeDiskSize(megabytes, freeMegabytes)) {
        ReportLackOfSpace(megabytes, freeMegabytes);
        return;
    }
    // Shorter lists keep the text of the check.
    if (DownloadList().size() >= kSideBySideFrom)
        description.SetText(Translation::Get("loading.game_data_description_download"));
    // Only defined here; it runs when the player confirms the popup. LoadNextLevel is handed on as
    // the step to take once the downloads are done.
    const auto download = [this] { StartDownloads(DownloadList(), Guard([this] { LoadNextLevel(); }), true); };
    UserInterface::ShowPopup(WithSize("general.download_warning", megabytes),
                             {.okEvent = Guard(download), .cancelEvent = Guard([this] { CancelAction(); })});
}

void BoardManager::ReportLackOfSpace(float megabytes, int freeMegabytes) {
    Control::Loggly::LogNotice(
        Constants::LOGGLY::ERROR::DISK_FREE_SPACE_LACK,
        Text::Format("{0} Method Name = {1}, DemandSize = {2}, FreeSize = {3}, DeviceName = {4} OS_Version = {5}",
                     "Nimbra.LoadAsset.BoardManager", "CheckUpdate", megabytes, freeMegabytes,
                     DeviceHelper::GetDeviceModel(), DeviceHelper::GetOsVersion()));
    // A retry goes through the whole of CheckUpdate, so space that the player has freed meanwhile
    // is measured anew.
    UserInterface::ShowRetryPopup(WithSize("general.device_free_space_error", megabytes),
                                  Guard([this] { CheckUpdate(); }), false);
}

void BoardManager::CancelAction() {
    ShowIdleButtons(true);
    statusBar.Hide();
    // Nothing downloads now, whatever the list held.
    description.SetText(Translation::Get("loading.game_data_description_idle"));
}

void BoardManager::CheckAgain() {
    description.SetText(Translation::Get("loading.game_data_description_check"));
    ShowIdleButtons(false);
    // Must be cleared before CheckUpdate, which can lead to new downloads.
    downloadCancel = false;
    CheckUpdate();
}

// The two buttons and envelpe are never set active together: idle shows the buttons, and a running
// check hides them.
void BoardManager::ShowIdleButtons(bool idle) {
    envelpe.SetActive(!idle);
    loadingView_updateCheckButton.SetActive(idle);
    loadingView_deleteBundlesButton.SetActive(idle);
}

void BoardManager::AskToDeleteBundles() {
    const auto deleteAll = [] {
        // The version map goes along with the folder, since its entries describe the files that
        // are being deleted. It goes first, so files left over from a broken-off deletion have no
        // entry and count as missing.
        Storage::Control::Remove(Storage::Cache::AssetVersionArbiter::Path());
        Storage::Control::RemoveDirectory(AssetBundleManager::BundleFolder());
        UserInterface::ShowPopup(Translation::Get("general.success"));
    };
    UserInterface::ShowPopup(Translation::Get("general.all_delete_data"), {.okEvent = deleteAll});
}

void BoardManager::LoadNextLevel() {
    // The loading overlay comes next, and the download's texts would show through it.
    loadingView.Hide();
    // The scene change is passed as the callback, so it waits until the sounds and thumbnails are
    // loaded.
    StartRoutine(LoadAndContinue([] { Control::Level::LoadScene(Constants::LEVELS::NAME, true); }));
}

Platform::Routine BoardManager::LoadAndContinue(Platform::Action callback) {
    Control::GamePlay::UseAssetBundle = true;
    Control::GamePlay::UseTextAssetBundle = true;

    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_asset_sfx"));
    co_await AssetBundleManager::LoadBundle(ASSET_BUNDLE::SFX);

    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("general.notice.loading.thumbnail"));
    // Each load is awaited before the next begins, so thumbnails load one at a time and the
    // callback runs after the last.
    for (const auto& thumbnail : DataModel::NXDataTable::GetAllPhotoThumbnailList().Values()) {
        co_await AssetBundleManager::LoadBundle(
            Text::Format("{0}/{1}", ASSET_BUNDLE::DIRECTORY::PHOTO_THUMBNAIL_TEXTURE, thumbnail._fileName),
            AssetBundleSystem::BundleType::THUMBNAIL_IMAGE);
    }
    callback();
}

}  // namespace Nimbra::LoadAsset
