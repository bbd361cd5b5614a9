/*
 * Carries out what the buttons of a special-content card ask for: entering, replaying, explaining
 * a lock and buying. Enter and Replay first update the content's bundles and then choose the
 * destination from the table row. Buying is a chain of callbacks that runs from the question
 * through the balance check, the unlock and the receipt to the success popup. These callbacks hold
 * copies of the row, since they can run after the caller has returned.
 */
#include "extras/special/card_actions.h"

#include "asset_bundles/load_asset/arbiter.h"
#include "extras/hourglass_purchase.h"
#include "extras/special/board_manager.h"
#include "extras/ui/dlc_helper.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/route.h"
#include "game_flow/control/special.h"
#include "interface/control/user_interface.h"
#include "interface/layout/tray.h"
#include "platform/clock.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"

namespace Nimbra::Special::CardActions {
namespace {

namespace LoadingSteps = Control::LoadingSteps;
using Cloud::Manager;
using Constants::DLC_ITEM::eDLCType;
using Control::Level;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using UI::DLCHelper;

constexpr char kIvrelAfter[] = "ivrel_after";

void DoUpdateDLCAssetBundle(const Info& info, const Action& next) {
    // The list goes into a shared manager, so it has to be set before the update starts.
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetDownloadDLCAssetBundleList(info._Idx);
    LoadingSteps::UpdateBundlesUnasked(next);
}

/// With OK and cancel, which both only close it.
void ShowNotice(const std::string& key) {
    UserInterface::ShowPopup(Translation::Get(key), {.okEvent = [] {}});
}

void EnterSpecialCutScene(const Info& info) {
    const Action enter = [info] { Level::LoadSpecialCutScene(info); };
    // A player who is already on this special route goes straight in. Everyone else gets the
    // content's warning first, and with progress under way a second question about resetting it.
    if (Control::Special::CheckSpecialRoute() && Platform::Text::Contains(Manager::GetCurrentRoute(), info._Route))
        return enter();
    const auto start = [=] { DLCHelper::HasInProgressData(info) ? DLCHelper::ShowResetUserData(enter) : enter(); };
    UserInterface::ShowPopup(Translation::Get(info._WaringMessage), {.okEvent = start});
}

void EnterTolvekAfterStory() {
    // Both values are shared state that describes which ending is meant, so they are set before
    // the scene is loaded.
    Control::GamePlay::InTolvekAfterEndDLC = true;
    Control::GamePlay::InSelectAfterEnding = Constants::NAMES::TOLVEK;
    Level::LoadAfterEnding();
}

// Acts on three types only. Valentine loads no scene but switches the board's view, and does
// nothing if there is no board; every other type passes through without effect.
void LoadScene(const Info& info, const Platform::Ref<BoardManager>& board) {
    if (info.IsEqual(eDLCType::NerithBehind)) LoadingSteps::ShowLoading();
    if (info.IsEqual(eDLCType::NerithBehind) || info.IsEqual(eDLCType::AfterEnding)) Level::LoadScene(info._EnterScene);
    if (info.IsEqual(eDLCType::Valentine) && board) board->ShowValentineView();
}

void DoOnEnterButton(const Info& info, const Platform::Ref<BoardManager>& board) {
    const std::string& content = info._ContentType;
    // The special mark is tested first and so wins over the content type. A type that matches no
    // line below ends in LoadScene.
    if (info._IsSpecial == "1") return EnterSpecialCutScene(info);
    if (content == "v_after") return EnterTolvekAfterStory();
    if (content == "BehindStory") return LoadingSteps::UpdateBundles({}, [=] { LoadScene(info, board); });
    if (content == kIvrelAfter) return DLCHelper::EnterIvrelAfter();
    if (content == "torvane_bad_after") return DLCHelper::EnterDalTorvaneDlc();
    LoadScene(info, board);
}

void DoOnHistoryEnterButton(const Info& info) {
    // CardRules::CanReplay also accepts the bad ending of this story, so a player who has seen
    // only that one gets this notice instead of the list.
    if (info._ContentType == kIvrelAfter && !Control::Route::IsClearIvrelAfterGoodOrNormalEnding()) {
        return ShowNotice("popup.ivrelafter.history");
    }
    LoadingSteps::ShowLoading();
    Level::LoadExtraDayListScene(info._Route, true);
}

// The balance in the tray is read after the unlock. The reward info waits until the player has
// closed the success popup.
void BuyFinish(const Info& info, const Action& showAsOwned) {
    UserInterface::SoftLoadingViewCloseDown();
    Layout::Tray::RefreshHourglassDisplay(Manager::Player->User->Hourglass);
    showAsOwned();
    UserInterface::ShowPopupOK(Translation::Get("general.success"),
                               [info] { DLCHelper::ShowGetNowRewardInfo([] {}, info); });
}

/// The unlock stands whether or not its receipt can be saved.
void SaveReceipt(const Info& info, const Action& done) {
    auto& player = *Manager::Player;
    player.CloudMetaData->DLC.insert(Platform::Text::Format("Name = {0} UTCTime = {1} TZ = {2}", info._ItemName,
                                                            Platform::Clock::UtcNow(), player.User->TZ));
    // The same callback serves success and failure, so the purchase reaches its end either way.
    player.SaveAsync(player.CloudMetaData, done, done);
}

void Unlock(const Info& info, int price, const Action& showAsOwned) {
    // The balance check has read the document again, and another device may have bought the content.
    if (Cloud::Save::Flags::At(Manager::Player->User->GetSpecial(), info._Idx) != '0') {
        // Ends the purchase before anything is paid: the loading view closes and the card simply
        // turns to owned.
        UserInterface::SoftLoadingViewCloseDown();
        return showAsOwned();
    }
    const Action finish = [=] { BuyFinish(info, showAsOwned); };
    // The receipt is written only after a successful unlock, and BuyFinish runs only after the
    // receipt's save has been answered. A failed unlock writes no receipt.
    Manager::UnlockSpecialItem(
        info._Idx, price, [=] { SaveReceipt(info, finish); }, HourglassPurchase::ReportFailure);
}

}  // namespace

void Enter(const Info& info, const Platform::Ref<BoardManager>& board) {
    DoUpdateDLCAssetBundle(info, [=] { DoOnEnterButton(info, board); });
}

void Replay(const Info& info) {
    DoUpdateDLCAssetBundle(info, [info] { DoOnHistoryEnterButton(info); });
}

void ExplainLock(const Info& info) {
    if (info.IsEqual(eDLCType::IvrelAfter)) return DLCHelper::IvrelAfterContentLock();
    if (info.IsEqual(eDLCType::DaltorvaneDLC)) return DLCHelper::DalTorvaneDlcContentLock();
    ShowNotice(info._WaringMessage);
}

// Nothing is checked or paid until the player accepts the popup. The loading view opened then is
// closed by the failed balance check, by Unlock when the content is already owned, or by
// BuyFinish.
void BuyHourglass(const Info& info, int price, const Action& showAsOwned) {
    const auto checkBalance = [=] {
        UserInterface::ShowAndGetSoftLoadingView(Translation::Get("general.processing"), true);
        Manager::CanConsumeHourglasses(
            price, [=] { Unlock(info, price, showAsOwned); }, UserInterface::SoftLoadingViewCloseDown);
    };
    // With a cost of 300, a Christmas price of 200 gets the sale text and a price of 300 the usual
    // one. Other contents get the usual text even at a lower price.
    const bool christmasSale = info.IsEqual(eDLCType::Christmas) && price < info._Cost;
    UserInterface::ShowPopup(Translation::Get(christmasSale ? "store.buy_specialchristmas_sale" : "store.buy_special"),
                             {.okEvent = checkBalance, .buyAmount = price});
}

}  // namespace Nimbra::Special::CardActions
