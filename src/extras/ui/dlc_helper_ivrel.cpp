/*
 * Walks the player into the Ivrel after story through a chain of popups, where each step receives
 * the next one as a callback. EnterIvrelAfter resumes the story if it is already being played, and
 * otherwise warns a player without the good ending. IvrelAfterPlayGame then deals with another
 * story in the live slot before it looks at the unlock. A purchase runs from the balance check
 * through the payment to a save of the user document, and the reward notice waits for that save.
 * The steps share the user's IsIvrelAfterBuy flag.
 */
#include "extras/hourglass_purchase.h"
#include "extras/ui/dlc_helper.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/route.h"
#include "game_flow/control/special.h"
#include "home/setting/tab_control_module.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/tracker.h"
#include "timeline/start_over.h"

namespace Nimbra::UI {
namespace {

using Cloud::Manager;
using Constants::LOGGLY::ACTION::HOURGLASS::BUY_SOREL_AFTER_DLC;
using Control::Level;
using Control::Loggly;
using Control::UserInterface;
using DataModel::DLCInfoDataModel;
using Localization::Translation;
using Platform::Action;

/// Whoever starts later than half past ten has missed some of the first day.
std::string TextForTimeOfDay(const std::string& keyStem) {
    // The bound is inclusive: 10:30:00 still picks the "_goodtime" text, 10:30:01 the "_badtime"
    // one.
    const bool isEarly = TimeZone::Tracker::GetLocalGameTime().TimeOfDay() <= Platform::TimeSpan(10, 30, 0);
    return Translation::Get(keyStem + (isEarly ? "_goodtime" : "_badtime"));
}

/// The server records the story with its payment, and the payment's id waits on the device until then.
constexpr char kPurpose[] = "the Ivrel after story";

void KeepPurchase(const DLCInfoDataModel& info) {
    Loggly::LogNotice(BUY_SOREL_AFTER_DLC, "BUY_SOREL_AFTER_DLC");
    Manager::Player->User->IsIvrelAfterBuy = true;
    Manager::Player->UserIsDirty = true;
    // The request id is dropped inside the callback, not before the save, so that it outlasts a
    // save still under way. `info` is captured by copy because the callback can run after the
    // caller's reference has ended.
    Manager::Player->SaveIfDirty([info] {
        Cloud::KeptRequestIds::Forget(kPurpose);
        UserInterface::SoftLoadingViewCloseDown();
        DLCHelper::ShowGetNowRewardInfo(Level::LoadIvrelAfter, info);
    });
}

}  // namespace

void DLCHelper::EnterIvrelAfter() {
    if (Control::Special::IsPlayingIvrelRoute()) return Level::LoadIvrelAfter();
    const auto* row = DataModel::NXDataTable::GetDLCInfo(Constants::DLC_ITEM::eDLCType::IvrelAfter);
    if (!row) return Platform::Log::Defect("The catalogue lacks the Ivrel after story");

    // Copies the row, so the popup's callback does not depend on the table's pointer.
    const Action play = [info = *row] { IvrelAfterPlayGame(info); };
    // A missing good ending only adds a warning; its button runs the same `play`.
    if (Control::Route::IsClearSorelGoodEnding()) return play();
    UserInterface::ShowPopup(Translation::Get("popup.ivrel_after_warning_no_clear_goodending"),
                             {.okEvent = play, .okText = Translation::Get("popup.button_continue")});
}

void DLCHelper::IvrelAfterPlayGame(const DLCInfoDataModel& info) {
    // Reads the purchase flag when it runs, not when it is built, since the start-over popup may
    // hold it back for a while.
    const Action startOrUnlock = [info] {
        if (!Manager::Player->User->IsIvrelAfterBuy) return IvrelAfterBuyPopup(info);
        BuyedIvrelAfterStartPopup(Level::LoadIvrelAfter);
    };
    if (HasInProgressData(info)) return ShowResetUserData(startOrUnlock);
    startOrUnlock();
}

bool DLCHelper::HasInProgressData(const DLCInfoDataModel& info) {
    // A current route that contains the code of `info` is this very story, so its play data does
    // not count as something to discard.
    if (Platform::Text::Contains(Manager::GetCurrentRoute(), info._Route)) return false;
    return Control::Special::CheckSpecialRoute() || Manager::HasPlayData();
}

void DLCHelper::BuyedIvrelAfterStartPopup(const Action& onOkAction) {
    UserInterface::ShowPopup(TextForTimeOfDay("popup.buyed_ivrel_after_notice_play"),
                             {.okEvent = onOkAction,
                              .okText = Translation::Get("popup.button_start"),
                              .cancelText = Translation::Get("general.cancle")});
}

void DLCHelper::IvrelAfterBuyPopup(const DLCInfoDataModel& info) {
    // Read once, so the popup, the balance check and the payment all use the same number.
    const int price = info.GetCost();
    const Action pay = [price, info] {
        // The balance check has read the document again, and another device may have bought the story.
        if (Manager::Player->User->IsIvrelAfterBuy) {
            UserInterface::SoftLoadingViewCloseDown();
            return BuyedIvrelAfterStartPopup(Level::LoadIvrelAfter);
        }
        // After a successful payment the loading view is left to KeepPurchase, which closes it
        // once the save is through.
        Manager::ConsumeHourglasses(price, BUY_SOREL_AFTER_DLC, [info] { KeepPurchase(info); },
                                    UserInterface::SoftLoadingViewCloseDown, {.purpose = kPurpose});
    };
    UserInterface::ShowIvrelAfterBuyPopup(TextForTimeOfDay("popup.ivrel_after_notice_play"), price,
                                          [price, pay] { HourglassPurchase::CheckBalance(price, pay); });
}

void DLCHelper::ShowResetUserData(const Action& onComplete) {
    OfferToStartOver(
        "special.warning",
        [onComplete] {
            Loggly::LogNotice(Constants::LOGGLY::NOTICE::START_OVER, "(special scene)game start over.");
            onComplete();
        },
        AfterErasing::CloseOverlay);
}

void DLCHelper::ShowGetNowRewardInfo(const Action& onNext, const DLCInfoDataModel& info) {
    const Action openSettings = [] {
        // Set before the scene loads, so that the settings can open on this tab.
        Setting::TabControlModule::ActiveTab = Setting::eTab::Push;
        Level::LoadScene(Constants::LEVELS::SETTING, true);
    };
    UserInterface::ShowPopup(
        Translation::GetFormat(info._NewItemNotice),
        {.okEvent = onNext, .cancelEvent = openSettings, .cancelText = Translation::Get("popup.cancel_go_direct")});
}

}  // namespace Nimbra::UI
