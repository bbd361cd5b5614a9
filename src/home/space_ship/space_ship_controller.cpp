#include "home/space_ship/space_ship_controller.h"

#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "home/space_ship/rules.h"
#include "home/space_ship/space_ship_popup.h"
#include "interface/control/audio.h"
#include "interface/control/placement.h"
#include "interface/effects/chips_controller.h"
#include "interface/layout/tray.h"
#include "platform/clock.h"
#include "progress/cloud/manager.h"
#include "web_service/client/server_information_helper.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::MainMenu {
namespace {

using Cloud::Manager;
using Platform::DateTime;
using Platform::Routine;

const std::vector<float> AbSpeed_Probability{1, 2, 3, 2};

Cloud::Save::User& User() { return *Manager::Player->User; }
void StoreUser() { Manager::Player->MultiAttemptSaveAsync(Manager::Player->User); }

/// How long until the clock's next whole second, in seconds.
double SecondsToNextWholeSecond() {
    constexpr int64_t perSecond = Platform::TimeSpan::TicksPerSecond;
    return static_cast<double>(perSecond - Platform::Clock::UtcNow().Ticks() % perSecond) / perSecond;
}

}  // namespace

void SpaceShipController::Start() {
    ChipButton.SetAction(Guard([this] { Callback_ChipButton(); }));
    ChipObj.SetOffset({Field("chipX").AsFloat(), 0});
    InitChipObj();
    StartRoutine(Open());
}

Routine SpaceShipController::Open() {
    if (User().SST.empty() || (!User().ASS && !User().ABS)) co_await InitShipGauge();
    RepairFlightLength();
    if (User().ABS) {
        User().ASS = false;
        ActiveRewardChip();
    }
    SaveComplete = true;
    SetTranslationList({});
    co_await DrawShipGauge();
}

void SpaceShipController::LateUpdate() {
    // Each of these changes on a frame that runs for it anyway: a routine's step, an answer or a tap.
    if (!DrawGaugeComplete || !SaveComplete || MoveBack || !Manager::Player || !User().ASS) return Rest();
    // A launch does not store its length, so a reload of the document while the menu shows may bring none.
    RepairFlightLength();
    const auto place = GetCurrentPosition();
    // Where the ship stands follows from the clock, so it may wait while the player is away.
    const bool standsAtPlace = inFocus && MoveTowards(place, time);
    if (!isDue || User().ABS) {
        // Away from the player the ship only waits to arrive, which a look once a second finds soon enough. Its place
        // moves with the clock's whole seconds, so a ship that has reached it waits for a frame into the next one.
        if (!inFocus) RestFor(1);
        if (standsAtPlace) RestFor(SecondsToNextWholeSecond() + 1.0 / Platform::Frame::kPerSecond);
        return;
    }
    ActiveRewardChip();
    StartRoutine(SettleAt(ChipObj.Offset()));
    User().ASS = false;
    StoreUser();
}

int64_t SpaceShipController::StartSecond() {
    // Asked on every frame of a flight: the stored text is read again only when it changes.
    static std::string read;
    static std::optional<int64_t> second;
    if (const std::string& stored = User().SST; stored != read) {
        read = stored;
        second.reset();
        if (const auto start = DateTime::Parse(stored)) second = start->ToUnixSeconds();
    }
    return second.value_or(Platform::Clock::UtcNow().ToUnixSeconds());
}

void SpaceShipController::SetAbsoluteSpeed() {
    const int flightClass = SpaceShipRules::CreateRandNum(AbSpeed_Probability);
    User().SAS = SpaceShipRules::FlightMinutes(flightClass, SpaceShipRules::Range{0, 99}.Draw());
}

void SpaceShipController::RepairFlightLength() {
    if (User().SAS >= SpaceShipRules::SPACESHIP_MIN_MINUTES) return;
    SetAbsoluteSpeed();
    StoreUser();
}

Routine SpaceShipController::InitShipGauge(Platform::Action callback) {
    SaveComplete = false;
    InitChipObj();
    StartRoutine(ServerInformationHelper::GetServerTime(Guard([this](double seconds) { BeginFlight(seconds); })));
    co_await Platform::Until([this] { return SaveComplete; });
    if (!Indemnification) co_return;
    callback();
    if (User().ABS) {
        // The claim did not reach the server, and can be made again.
        ActiveRewardChip();
        co_return;
    }
    StartRoutine(BackMoveShip());
    RestartGaugeLabel();
}

void SpaceShipController::BeginFlight(double serverSeconds) {
    if (Indemnification || User().SST.empty())
        User().SST = DateTime::FromUnixSeconds(static_cast<int64_t>(serverSeconds)).ToString();
    User().ABS = false;
    User().ASS = true;
    User().SAL = 0;
    SetAbsoluteSpeed();
    SaveUserData();
}

void SpaceShipController::SaveUserData() {
    const auto popup = SpaceShipPopup::Instance();
    const Platform::Callback<bool> report =
        Guard([this, popup, hourglasses = User().Hourglass, hearts = User().LTH](bool paid) {
            // An unpaid reward shows as failed, and its amounts are logged as a paid one's are.
            if (popup && !paid) popup->ShowFailure();
            if (popup) popup->SetResultText(User().Hourglass - hourglasses, User().LTH - hearts, false);
            SaveComplete = true;
        });
    // After a failed claim only the store knows whether the reward is still there. This part outlives the menu.
    const auto answered = [report, isClaim = Indemnification](bool paid) {
        if (paid || !isClaim || !Manager::Player) return report(paid);
        Manager::Player->ReloadRemoteUserAsync([report](const auto&) {
            Layout::Tray::RefreshHeartHourglassDisplayValues();
            report(false);
        });
    };
    constexpr int kRetries = 3;
    Threading::MainThread::EnqueueCoroutine(WebService::WebManager::Web().SpaceChipRewardUpdate(
        answered, popup ? popup->AddHourGlass : 0, popup ? popup->AddHeart : 0, User().SST, User().ASS, User().ABS,
        kRetries));
}

void SpaceShipController::CheckIndemnificationState(Platform::Callback<bool> successAction) {
    Manager::Player->ReloadABS([successAction](std::optional<bool> arrived) {
        arrived ? successAction(*arrived) : CheckIndemnificationState(successAction);
    });
}

void SpaceShipController::InitChipObj() {
    chips->SetDefaultSprite();
    chips->SetEnabled(false);
    Self().Set("arrived", false);
}

void SpaceShipController::ActiveRewardChip() {
    Indemnification = true;
    User().ABS = true;
    Self().Set("arrived", true);
    chips->SetEnabled(true);
    chips->StartEffect();
}

void SpaceShipController::Callback_ChipButton() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    if (!User().ABS) return CreateTouchMessagePopup();
    Indemnification = true;
    if (!SpaceShipPopup::Instance()) Control::MakeInScene<SpaceShipPopup>("Home/SpaceShipPopup");
}

}  // namespace Nimbra::MainMenu

NIMBRA_COMPONENT(Nimbra::MainMenu::SpaceShipController)
