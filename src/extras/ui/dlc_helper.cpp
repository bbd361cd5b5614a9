/*
 * Sells, starts, resets and keeps score of the downloadable episode. A purchase runs from the
 * popup through the balance check to Pay, then RecordUnlock, and the game starts once the save has
 * gone through. The other methods match the episode table against the user's record to tell which
 * ending was reached and whether an episode counts as cleared.
 */
#include "extras/ui/dlc_helper.h"

#include "asset_bundles/load_asset/arbiter.h"
#include "extras/hourglass_purchase.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/route.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"

namespace Nimbra::UI {
namespace {

namespace Flags = Cloud::Save::Flags;
namespace STATUS = Constants::ENDINGS::GENERAL;
using Cloud::Manager;
using Constants::USER::SAVE::DEFAULT::DALTORVANE_DLC;
using Control::Loggly;
using Control::UserInterface;
using DaltorvaneDlc::eEpItemType;
using DataModel::NXDataTable;

constexpr int kCatalogueIndex = static_cast<int>(Constants::DLC_ITEM::eDLCType::DaltorvaneDLC);
// The threshold itself counts: 10 bad hearts give goodEnding, 9 give crazyGoodEnding.
constexpr int kBadHeartsForGoodEnding = 10;

Cloud::Save::User& User() { return *Manager::Player->User; }

void CloseOverlayAndPlay() {
    UserInterface::SoftLoadingViewCloseDown();
    DLCHelper::DaltorvaneDlcPlayGame();
}

/// The server records the episode with its payment, and the payment's id waits on the device until then.
constexpr char kPurpose[] = "the downloadable episode";

void RecordUnlock() {
    Loggly::LogNotice(Constants::LOGGLY::ACTION::HOURGLASS::BUY_DAL_TORVANE_DLC, "BUY_DAL_TORVANE_DLC");
    User().IsDaltorvaneDlcBuy = true;
    // Set before the call below, which saves only a user marked as changed.
    Manager::Player->UserIsDirty = true;
    Manager::Player->SaveIfDirty([] {
        // Done only once the save is through; forgotten earlier, the id would be gone while the
        // unlock was not yet stored.
        Cloud::KeptRequestIds::Forget(kPurpose);
        CloseOverlayAndPlay();
    });
}

void Pay(int price) {
    // The balance check has read the document again, and another device may have bought the episode.
    if (User().IsDaltorvaneDlcBuy) return CloseOverlayAndPlay();
    // A successful payment goes on to RecordUnlock, a failed one only closes the overlay.
    Manager::ConsumeHourglasses(price, Constants::LOGGLY::ACTION::HOURGLASS::BUY_DAL_TORVANE_DLC, RecordUnlock,
                                UserInterface::SoftLoadingViewCloseDown, {.purpose = kPurpose});
}

}  // namespace

void DLCHelper::EnterDalTorvaneDlc() {
    // Both modes are global and may still be on from an earlier visit to the extras;
    // ValentineModel, for one, switches both on.
    Control::Extra::ExtraMode = false;
    Control::Extra::AfterEndingMode = false;
    if (User().IsDaltorvaneDlcBuy) return DaltorvaneDlcPlayGame();

    const auto* info = NXDataTable::GetDLCInfo(kCatalogueIndex);
    if (!info) return Platform::Log::Defect("The catalogue lacks the downloadable episode");
    const int price = info->GetCost();
    const bool knowsTheEnding = Control::Route::IsDaltorvaneBadRouteClear();
    const char* notice =
        knowsTheEnding ? "popup.torvane_bad_after_buy_notice_good" : "popup.torvane_bad_after_buy_notice_bad";
    // Both lambdas hold the price by value, so the popup, the balance check and the payment use
    // the same amount.
    const auto unlock = [price] { HourglassPurchase::CheckBalance(price, [price] { Pay(price); }); };
    UserInterface::ShowDaltorvaneDLCBuyPopup(Localization::Translation::Get(notice), price, unlock, knowsTheEnding);
}

void DLCHelper::DaltorvaneDlcPlayGame() {
    // The list is set before the update starts, so that the update works with this episode's
    // bundles. Loading the level is passed along as the step that follows.
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetDownloadDLCAssetBundleList(kCatalogueIndex);
    Control::LoadingSteps::UpdateBundlesUnasked(Control::Level::LoadDaltorvaneDLC);
}

// Puts the ending flags, both heart counts and the result back to their starting values. The
// purchase and the mark IsDaltorvaneDlcCleared stay, so the player does not have to buy again.
void DLCHelper::ResetDaltorvDlc(const Platform::Action& onComplete) {
    User().DALTORVANE_DLC_ENDING = DALTORVANE_DLC;
    User().DaltorvaneDlc_Heart = 0;
    User().DaltorvaneDlc_Heart_Bad = 0;
    User().HdlcResultStatus = 0;
    Control::LoadingSteps::ShowSaving(true);
    // The action is copied into the callback, because the save can finish after the caller's
    // reference has gone.
    Manager::Player->MultiAttemptSaveAsync(Manager::Player->User, [onComplete] {
        UserInterface::SoftLoadingViewOblirerate();
        onComplete();
    });
}

// Gives the first row of the type, or null. The pointer leads into the shared table, so the caller
// does not own it.
const DataModel::DaltorvaneDlcModel* DLCHelper::FindEpisode(eEpItemType type) {
    const auto& rows = NXDataTable::_DaltorvaneDlcEpList;
    const auto row = std::ranges::find(rows, static_cast<int>(type), &DataModel::DaltorvaneDlcModel::_Type);
    return row == rows.end() ? nullptr : &*row;
}

eEpItemType DLCHelper::GetClearedEndingType(int epIdx) {
    const auto& rows = NXDataTable::_DaltorvaneDlcEpList;
    const auto row = std::ranges::find(rows, epIdx, &DataModel::DaltorvaneDlcModel::_EpIdx);
    // An index without a row reads as waitEnding, the same answer as for no ending.
    return row == rows.end() ? eEpItemType::waitEnding : static_cast<eEpItemType>(row->_Type);
}

eEpItemType DLCHelper::GetClearedEndingType() {
    // The order decides: with both endings cleared, goodEnding is the answer.
    for (const auto ending : {eEpItemType::goodEnding, eEpItemType::crazyGoodEnding}) {
        const auto* row = FindEpisode(ending);
        // The player is tested before User() follows the pointer, so without a loaded player the
        // answer is waitEnding.
        if (row && Manager::Player && User().IsClearedDaltorvaneDlc(row->_EpIdx)) return ending;
    }
    return eEpItemType::waitEnding;
}

eEpItemType DLCHelper::DaltorvaneDlcResult() {
    return User().DaltorvaneDlc_Heart_Bad >= kBadHeartsForGoodEnding ? eEpItemType::goodEnding
                                                                     : eEpItemType::crazyGoodEnding;
}

bool DLCHelper::IsDaltorvaneClearedWithSeen(int epIdx) {
    const std::string status = User().GetClearedDaltorvaneDlc(epIdx);
    // A plain episode counts with either status, an ending only once it has been seen. Other
    // types, and an index without a row, do not count.
    switch (GetClearedEndingType(epIdx)) {
        case eEpItemType::episode:
            return IsDaltorvaneCleared(status);
        case eEpItemType::goodEnding:
        case eEpItemType::crazyGoodEnding:
            return IsDaltorvaneClearedAfterSeen(status);
        default:
            return false;
    }
}

bool DLCHelper::IsDaltorvaneCleared(const std::string& status) {
    return status == STATUS::ACTIVE || status == STATUS::ACTIVE_SEEN;
}

bool DLCHelper::IsDaltorvaneClearedAfterSeen(const std::string& status) { return status == STATUS::ACTIVE_SEEN; }

void DLCHelper::SetDaltorvaneDlcEnding(int epIdx) {
    // Padding to the length of the default gives a short or empty string a place for each flag
    // that the default has.
    std::string flags = Flags::Padded(User().DALTORVANE_DLC_ENDING, std::string_view(DALTORVANE_DLC).size());
    // The first clear writes '1' and a later one '2'. The old state is read from the user, which
    // still holds the string from before this change.
    const bool recorded = Flags::Set(flags, epIdx, User().IsClearedDaltorvaneDlc(epIdx) ? '2' : '1');
    Loggly::LogNotice(recorded ? "Client.Daltorvane_Dlc_Save_Success" : "Client.Daltorvane_Dlc_Save_Error",
                      "DALTORVANE_DLC_ENDING : " + flags + " / Ending Script Name : hdlc");
    // Stored before the endings are looked up below, so that the lookup sees the user's new state.
    User().DALTORVANE_DLC_ENDING = flags;
    if (GetClearedEndingType() != eEpItemType::waitEnding) User().IsDaltorvaneDlcCleared = true;
    // This only marks the user as changed; saving is left to the caller.
    Manager::Player->UserIsDirty = true;
}

void DLCHelper::UpdateDaltorvaneDlcCloudScript(const std::shared_ptr<Cloud::Save::Script>& record,
                                               const DataModel::DaltorvaneDlcModel& episode,
                                               const Platform::Action& success) {
    // An episode that already counts is entered as a finished record, with its hearts applied and
    // no choices kept. The shared record is changed in place, so its other holders see this too;
    // in the other case it passes through unchanged.
    if (IsDaltorvaneClearedWithSeen(episode._EpIdx)) {
        record->Seen = true;
        record->VNHeartsApplied = true;
        record->Forfeited = false;
        record->VNSelects = std::vector<std::string>();
    }
    Manager::SetCurrentScript(record);
    success();
}

}  // namespace Nimbra::UI
