/*
 * Rolls for a gift of one hourglass at odds set by the time since the last stored check.
 * UpdateHourglassTracking compares that time with the current game time, may show a popup, then
 * stores the new time; the hourglass is credited only through the popup's OK event.
 */
#include "progress/real_time/hourglass_arbiter.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/probability.h"
#include "interface/control/user_interface.h"
#include "platform/date_time.h"
#include "progress/cloud/manager.h"
#include "progress/storage/control.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "web_service/native/manager.h"

namespace Nimbra::RealTime {

namespace {

using Cloud::Manager;
using Control::UserInterface;
using Localization::Translation;
using Platform::TimeSpan;
using TimeZone::Tracker;

constexpr int kOddsWhilePlaying = 10'000;
constexpr int kOddsAfterADay = 3;
/// Within a day: from how many whole hours on which odds hold.
constexpr std::pair<int, int> kOddsByHours[]{{10, 110}, {5, 350}, {3, 500}};

std::string TimeStorePath() {
    return Native::Manager::GetExternalPersistentPath() + "/" + Constants::STORAGE::TIME_STORE;
}

void CreditGift() {
    if (Manager::Player) Manager::Player->UpdateCurrency(1, Constants::LOGGLY::ACTION::HOURGLASS::INGAME_RANDOM_REWARD);
}

}  // namespace

// The check comes first because it reads the time that SaveNewTime overwrites; after a save the
// gap would be close to zero.
void HourglassArbiter::UpdateHourglassTracking() {
    CheckTimeElapsed();
    SaveNewTime();
}

int HourglassArbiter::GiftOdds(TimeSpan elapsed) {
    if (elapsed.TotalDays() > 1) return kOddsAfterADay;
    if (elapsed.TotalHours() <= 1) return kOddsWhilePlaying;
    // Rows run from the most hours down, since the first match wins: 4 h 30 min counts as 4 and
    // gets 500, while 2 h 59 min matches no row.
    for (const auto& [hours, odds] : kOddsByHours) {
        if (elapsed.Hours() >= hours) return odds;
    }
    return 0;
}

void HourglassArbiter::CheckTimeElapsed() {
    const auto lastCheck = Storage::Control::Load<std::string>(TimeStorePath());
    // With no stored time there is no gap to judge, so a first run gives nothing.
    if (!lastCheck || lastCheck->empty()) return;

    const int odds = GiftOdds(Tracker::GetUtcGameTime() - TimeZone::RealTime::ParseStringToDate(*lastCheck));
    if (odds == 0 || Probability::Next(1, odds + 1) != 1 || !Manager::IsLoggedIn()) return;
    UserInterface::ShowPopup(Translation::Get("general.gift_hourglass"),
                             {.okEvent = CreditGift, .buyAmount = 1, .isGift = true, .cancelHide = true});
}

void HourglassArbiter::SaveNewTime() { Storage::Control::Save(Tracker::GetUtcGameTimeString(true), TimeStorePath()); }

}  // namespace Nimbra::RealTime
