/*
 * Takes a claim from the button press to the shown result. It first checks the server's time
 * against the ship's start, then reloads the user and asks whether the reward is still open. An
 * open claim draws its amounts, while a spent one marks the popup as failed; either way the
 * controller then rebuilds the gauge and gets the callback that shows the outcome. The drawn
 * amounts and size are kept in fields, because SetResultText compares them with what was paid and
 * picks the message by them, so the draw has to come first.
 */
#include "home/space_ship/space_ship_popup.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/layout/tray.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "progress/cloud/manager.h"
#include "web_service/client/server_information_helper.h"

namespace Nimbra::MainMenu {
namespace {

namespace NOTICE = Constants::LOGGLY::NOTICE;
namespace Text = Platform::Text;
using Cloud::Manager;
using Control::Loggly;
using Control::UserInterface;
using Localization::Translation;
using Platform::Clock;
using Platform::Completion;
using Platform::Routine;

/// The weights of 4, 3, 2, 1 and 0 hourglasses.
const std::vector<float> HourGlass_Probability{1, 2, 5, 12, 80};

const Cloud::Save::User& User() { return *Manager::Player->User; }
void Chime() { Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL); }

// The tray is refreshed after the completion resumes this routine, so it reads the user as the
// reload left it.
Routine ReloadUser() {
    Completion<std::shared_ptr<Cloud::Save::User>> reloaded;
    Manager::Player->ReloadRemoteUserAsync(reloaded);
    co_await reloaded;
    Layout::Tray::RefreshHeartHourglassDisplayValues();
}

/// No flight is this short, so the device's clock, which moves the ship, ran ahead.
bool CheckLastIndemificationTime(int64_t serverSecond) {
    // Both sides are Unix seconds. A start that lies ahead of the server's time counts by its
    // distance too, and a gap of exactly the buffer still counts as too short.
    if (std::abs(serverSecond - SpaceShipController::StartSecond()) > Constants::BAN::SPACESHIP_LOGOUT_BUFFER)
        return false;
    Loggly::LogNotice(
        NOTICE::SPACESHIP_TIME_MODIFICATION,
        Text::Format("<DeviceUTCtime> = {0} <ShipStartTime> = {1} <apsoulte> = {2} <TZ> = {3}, <ServerUTC> = {4}",
                     Clock::UtcNow(), User().SST, User().SAS, User().TZ,
                     Platform::DateTime::FromUnixSeconds(serverSecond)));
    return true;
}

void LogDuplicate() {
    Loggly::LogNotice(NOTICE::SPACESHIP_INDEMNIFICATION_DUPLICATION,
                      Text::Format("<GetTime> = {0} <ShipStartTime> = {1} <Apsoulte> = {2} <deviceId> = {3} <TZ> = {4}",
                                   Clock::UtcNow(), User().SST, User().SAS, Platform::Device::LoggedId(), User().TZ));
}

void LogReward(Indemnification size, int hourglasses, int hearts) {
    // The result figures are the current balance plus the growth, so they hold only while User()
    // still has the balances from before the reward.
    Loggly::LogNotice(
        NOTICE::SPACESHIP_INDEMNIFICATION,
        Text::Format("<PrevHG> = {0} <PrevLTH> = {1} <Indemnification> = {2} <GrowHGCnt> = {3} <GrowLTH> = {4} "
                     "<ResultHG> = {5} <ResultLTH> = {6} <DeviceId> = {7} <TZ> = {8} <RealTime> = {9} <SST> = {10}",
                     User().Hourglass, User().LTH, NameOf(size), hourglasses, hearts, User().Hourglass + hourglasses,
                     User().LTH + hearts, Platform::Device::LoggedId(), User().TZ, Clock::UtcNow(), User().SST));
}

/// A server may pay double.
std::string AmountText(int paid, int drawn) {
    // With 3 drawn, 3 paid gives "3" and 6 paid gives "3+3".
    return paid == drawn ? std::to_string(paid) : Text::Format("{0}+{0}", drawn);
}

}  // namespace

const SpaceShipPopup::Messages::value_type& SpaceShipPopup::AnyOf(const Messages& list) {
    // An empty list would make the upper bound -1 and leave nothing to dereference, which is why
    // GetResultMsg tests for that before it calls this.
    return *std::next(list.begin(), SpaceShipRules::Range{0, static_cast<int>(list.size()) - 1}.Draw());
}

std::string SpaceShipPopup::Addressed(const std::string& text) {
    // The name is escaped before it goes in, so that markup characters in it show as plain text.
    return Text::Replace(text, "{0}", Platform::RichText::Escape(Manager::GetPlayerName()));
}

void SpaceShipPopup::Awake() {
    ShipCtrl = SpaceShipController::Instance();
    IFTButton.SetAction(Guard([this] { Callback_IFTButton(); }));
    CancelButton.SetAction(Guard([this] { Callback_CancelButton(); }));
    ResultPopupBtn.SetAction(Guard([this] {
        Chime();
        Destroy();
    }));
}

void SpaceShipPopup::Callback_IFTButton() {
    Chime();
    // Before the ship has arrived, a press does no more than chime.
    if (!User().ABS) return;
    // Disabled before the routine starts, since the routine waits on the server several times and
    // a second press would begin a second claim.
    IFTButton.SetInteractable(false);
    Self().Set("phase", "collecting");
    StartRoutine(IndemnificationSave());
}

void SpaceShipPopup::Callback_CancelButton() {
    // The claim may be accepted while the question shows; its amounts must then stay for the reward call.
    const auto cancel = [this] {
        // IndemnificationSave hides the button once the claim proves open, so its state at the
        // moment of confirming tells whether the popup may still go.
        if (CancelButton.IsActiveSelf()) Destroy();
    };
    UserInterface::ShowPopup(Translation::Get("spaceship.cancel.waring"), {.okEvent = Guard(cancel)});
}

Routine SpaceShipPopup::IndemnificationSave() {
    Completion<double> serverTime;
    Threading::MainThread::EnqueueCoroutine(ServerInformationHelper::GetServerTime(serverTime));
    // This comes ahead of the reload and the draw, so a clock that ran ahead ends the claim before
    // any amount exists.
    if (CheckLastIndemificationTime(static_cast<int64_t>(co_await serverTime))) {
        co_await ReportClockChange();
        co_return;
    }
    co_await ReloadUser();
    Completion<bool> isUnclaimed;
    SpaceShipController::CheckIndemnificationState(isUnclaimed);
    if (co_await isUnclaimed) {
        // Hidden before the draw, so that a cancel confirmed from here on leaves the popup and its
        // amounts alive.
        CancelButton.Hide();
        DrawReward();
    } else {
        LogDuplicate();
        // The zeros are not shown: the duplicate flag leads straight to the failure text.
        SetResultText(0, 0, true);
        co_await ReloadUser();
    }
    // Both branches have settled the amounts or the failure by now, which ShowResult relies on.
    co_await ShipCtrl->InitShipGauge([this] { ShowResult(); });
}

Routine SpaceShipPopup::ReportClockChange() {
    return ShipCtrl->InitShipGauge([this] {
        ShipCtrl->Indemnification = false;
        UserInterface::ShowPopup(Translation::Get("spaceship.time_modification"),
                                 {.okEvent = [] { Control::Level::LoadLogin(true); }, .cancelHide = true});
    });
}

void SpaceShipPopup::DrawReward() {
    const int pick = SpaceShipRules::CreateRandNum(HourGlass_Probability);
    // The pick is an index into the weights, which run from 4 hourglasses down to 0. They add up
    // to 100, so index 0 gives 4 hourglasses in 1 of 100 draws, and index 4 gives none in 80.
    AddHourGlass = 4 - pick;
    // A second draw settles the size of the reward together with a range of hearts, from which the
    // heart count is then drawn.
    const auto reward = SpaceShipRules::HeartsFor(AddHourGlass, SpaceShipRules::Range{0, 99}.Draw());
    AddHeart = reward.hearts.Draw();
    idc_size = reward.size;
}

void SpaceShipPopup::ShowResult() {
    ShipCtrl->Indemnification = false;
    // The lowest size and a failure both go without the twinkle.
    Self().Set("twinkles", !hasFailed && idc_size != Indemnification::bottom);
    Self().Set("phase", hasFailed ? "failed" : "paid");
}

void SpaceShipPopup::SetResultText(int hgCnt, int htCnt, bool duplication) {
    if (duplication) return ShowFailure();
    // Logged ahead of the hasFailed test, so a reward that comes in after a failure is still
    // recorded while the apology stays on the label.
    LogReward(idc_size, hgCnt, htCnt);
    if (hasFailed) return;
    HG_ResultText.SetText(AmountText(hgCnt, AddHourGlass));
    LTH_ResultText.SetText(AmountText(htCnt, AddHeart));
    Result_Text.SetText(GetResultMsg());
}

void SpaceShipPopup::ShowFailure() {
    hasFailed = true;
    Result_Text.SetText(Translation::Get("spaceship.error_message"));
}

std::string SpaceShipPopup::GetResultMsg() const {
    // A copy, because the filter below erases entries and the controller's list must stay whole
    // for the next call.
    Messages fitting = ShipCtrl->ResultString;
    std::erase_if(fitting, [this](const auto& entry) { return !Text::Contains(entry.first, NameOf(idc_size)); });
    // When no key contains the name of the size, a fixed message stands in.
    return fitting.empty() ? Translation::Get("spaceship.bottom_c1_1.popup.1") : Addressed(AnyOf(fitting).second);
}

}  // namespace Nimbra::MainMenu

NIMBRA_COMPONENT(Nimbra::MainMenu::SpaceShipPopup)
