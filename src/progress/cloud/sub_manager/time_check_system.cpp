/*
 * Compares the device's time zone with the two that the account keeps, TZ in use and TZ2 in
 * reserve, and lets the sign-in go on at once, after a swap or after a full change. A full change
 * checks the server's clock against TZ_Edited, reloads the user and the slots, stores the emptied
 * histories, and only then writes the new zones. The steps are chained by callbacks on
 * Manager::Player, which can go away between two of them.
 */
#include "progress/cloud/sub_manager/time_check_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/device.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "web_service/client/server_information_helper.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Cloud::SubManager {

namespace {

namespace Text = Platform::Text;
using Control::Loggly;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Threading::MainThread;
using TimeZone::RealTime;
using TimeZone::Tracker;

// Compared with >=, so a change exactly 3600 seconds after the last one is allowed.
constexpr double kSecondsBetweenChanges = 3600;

void LogZone(const std::string& detail) { Loggly::LogNotice(Constants::LOGGLY::NOTICE::TIME_ZONE, detail); }

// An answer that arrives without a player is dropped, so `next` may use Manager::Player unchecked.
void AskServerTime(const Platform::Callback<double>& next) {
    MainThread::EnqueueCoroutine(ServerInformationHelper::GetServerTime(Manager::Player->Guard([next](double seconds) {
        if (Manager::Player) next(seconds);
    })));
}

// Runs in place of the sign-in's callback, which is then not called: the sign-in stops at this
// popup.
void RefuseChange() {
    LogZone(Text::Format("This account has changed timezone recently. device timezone : {0}   user timezone : {1}",
                         Tracker::GetTimeZoneOffset(), Manager::Player->User->TZ));
    PublisherManager::Current().TimeCheckSystemTryTimeZoneUpdateShowPopup(
        Translation::Get("popup.recently_timezone_change"));
    UserInterface::SoftLoadingViewOblirerate();
}

/// Empties the clock-change history of every loaded slot, and returns those that had one.
std::vector<std::shared_ptr<Save::SaveState>> ClearHistories() {
    std::vector<std::shared_ptr<Save::SaveState>> cleared;
    for (const auto& [index, slot] : Manager::GetSaveStateMap(true)) {
        // A slot without history needs no write, so it stays out of the list to be stored.
        if (slot->GetChatTimestamps().empty()) continue;
        slot->CTS->clear();
        cleared.push_back(slot);
    }
    return cleared;
}

/// A failure inside the check ends the sign-in with the login failure popup.
template <class Steps>
void OrLoginFailure(const Steps& steps) {
    // Catches only what is thrown before `steps` returns. A callback that runs later needs a
    // wrapper of its own, as in ProcessToChangeTimeZone.
    try {
        steps();
    } catch (const std::exception& failure) {
        Manager::ShowLoginFailAndBackToScene(failure);
    }
}

}  // namespace

void TimeCheckSystem::ProcessToChangeTimeZone(const Action& callback) {
    if (!Manager::Player) return;
    OrLoginFailure([&] {
        Save::User& user = *Manager::Player->User;
        const std::string device = Tracker::GetTimeZoneOffset();
        const bool isRegister = user.TZ2.empty();
        bool changed = !AreTimezonesEqual(user.TZ, device);

        if (changed && isRegister) {
            // An empty stamp passes the hourly check without asking the server, so the first
            // change is not held back. It is saved before the user is reloaded, or the reload
            // could bring an older stamp back.
            user.TZ_Edited = "";
            Manager::Player->UserIsDirty = true;
        } else if (changed && AreTimezonesEqual(user.TZ2, device)) {
            // Going back to the reserve zone needs neither the hourly wait nor emptied histories:
            // with TZ +9, TZ2 +1 and a device at +1, the two trade places and the sign-in goes on
            // after the save.
            SwapTimezoneTZforTZ2();
            changed = false;
        }
        Manager::Player->SaveIfDirty([=] {
            if (!changed) return callback();
            OrLoginFailure([&] { TryToUpdateTimeZone(isRegister, callback); });
        });
    });
}

bool TimeCheckSystem::AreTimezonesEqual(const std::string& first, const std::string& second) {
    const auto left = Tracker::ParseZone(first);
    const auto right = Tracker::ParseZone(second);
    return !left || !right || *left == *right;
}

std::string TimeCheckSystem::FormatMinutesIfNeeded(const std::string& zone) {
    return Tracker::FormatTimeZoneToStandard(zone);
}

void TimeCheckSystem::SwapTimezoneTZforTZ2() {
    Save::User& user = *Manager::Player->User;
    std::swap(user.TZ, user.TZ2);
    // The swap is already done, so the former TZ is read from TZ2 and the former TZ2 from TZ.
    LogZone(Text::Format("swap timezone. tz <-> tz2. <before> tz : {0}, tz2:{1}  <after> tz : {2}, tz2 : {3}", user.TZ2,
                         user.TZ, user.TZ, user.TZ2));
    // Only marks the user; the caller has to save.
    Manager::Player->UserIsDirty = true;
}

void TimeCheckSystem::TryToUpdateTimeZone(bool isRegister, const Action& callback) {
    if (!Manager::Player) return;
    if (!Manager::Player->User->IsTimeZoneSet()) return callback();
    const auto allowed = [=] { ReloadUserAndUpdateAndStoreSaveStateAndUpdateTimeZone(isRegister, callback); };
    CheckValidTZ_EditedWithServerTime(*Manager::Player->User, allowed, RefuseChange);
}

void TimeCheckSystem::CheckValidTZ_EditedWithServerTime(const Save::User& user, const Action& success,
                                                        const Action& fail) {
    if (user.TZ_Edited.empty()) return success();
    const auto edited =
        static_cast<double>(RealTime::ConvertUtcDateToUtcTimestamp(RealTime::ParseStringToDate(user.TZ_Edited)));
    // A server time of 0 or less refuses the change. The distance is absolute, so a stamp an hour
    // or more ahead of the server passes too. With a stamp at 10:00:00, the time 10:59:59 gives
    // 3599 and refuses, while 11:00:00 gives 3600 and passes.
    AskServerTime(
        [=](double now) { (now > 0 && std::abs(now - edited) >= kSecondsBetweenChanges ? success : fail)(); });
}

void TimeCheckSystem::ReloadUserAndUpdateAndStoreSaveStateAndUpdateTimeZone(bool isRegister, const Action& success) {
    const Action closeOverlay = Prompts::ShowOverlay("loading.load_data");
    const Action slotsStored = [=] {
        // Closed first, because the next step puts up an overlay of its own.
        closeOverlay();
        UpdateAndStoreTimeZoneWithServerTime(isRegister, success);
    };
    const Action slotsLoaded = [=] {
        OrLoginFailure(
            [&] { MainThread::EnqueueCoroutine(StoreSaveStatesOnTimeZoneChange(ClearHistories(), slotsStored)); });
    };
    const Action gaveUp = [] { Manager::ShowLoginFailAndBackToScene(std::runtime_error("The slots cannot be read")); };
    Client::Player& player = *Manager::Player;
    // The chain starts here and runs the actions above later. The zones are written last, so a run
    // that breaks off earlier leaves TZ as it was, and the next sign-in finds the difference
    // again.
    player.ReloadRemoteUserAsync([=, &player](const auto&) { player.LoadSaveStates(slotsLoaded, true, gaveUp); });
}

Platform::Routine TimeCheckSystem::StoreSaveStatesOnTimeZoneChange(std::vector<std::shared_ptr<Save::SaveState>> states,
                                                                   Action success) {
    enum class Stage { Due, Sent, Stored };
    // Shared with the save callbacks, which can answer after this routine has ended.
    const auto stages = std::make_shared<std::vector<Stage>>(states.size(), Stage::Due);
    // Weak, so that waiting does not keep a signed-out player alive. Another player makes the
    // loop's comparison fail, and the routine ends without `success`.
    const std::weak_ptr signedIn = Manager::Player;

    while (Manager::Player && Manager::Player == signedIn.lock()) {
        // Holds at once for an empty list, as 0 of 0 slots are stored.
        if (std::ranges::count(*stages, Stage::Stored) == std::ssize(states)) co_return success();
        // A failed save returns to Due and is sent again on a later pass, without limit, while a
        // slot still marked Sent is left alone. If the second of two slots fails, the stages are
        // Stored and Due, and only the second is sent again.
        for (std::size_t index = 0; index < states.size(); ++index) {
            if ((*stages)[index] != Stage::Due) continue;
            (*stages)[index] = Stage::Sent;
            Manager::Player->SaveAsync(
                states[index], [=] { (*stages)[index] = Stage::Stored; }, [=] { (*stages)[index] = Stage::Due; });
        }
        co_await Platform::Seconds(1);
    }
}

void TimeCheckSystem::UpdateAndStoreTimeZoneWithServerTime(bool isRegister, const Action& success) {
    const std::string device = Tracker::GetTimeZoneOffset();
    const Action closeOverlay = Prompts::ShowOverlay("loading.save_timezone_data");
    AskServerTime([=](double now) {
        Save::User& user = *Manager::Player->User;
        // Stamps the server's time, not the device's clock, since the next hourly check compares
        // it with the server's time.
        user.TZ_Edited = RealTime::ParseDateToString(RealTime::ConvertUtcTimestampToUtcDateTime(now));
        Manager::Player->UserIsDirty = true;
        if (isRegister) {
            LogZone("TimeZone2 Add. " + device + ",  Device ID : " + Platform::Device::LoggedId());
        } else {
            TimezoneEditeLoggly(user.TZ2, device);
        }
        // The new zone enters through TZ2 and the swap brings it into use, leaving the former TZ
        // in reserve: TZ +9, TZ2 +1 and a device at -5 end as TZ -5 and TZ2 +9. Only a
        // registration whose TZ already equals the device skips the swap.
        user.TZ2 = device;
        if (!isRegister || !AreTimezonesEqual(user.TZ, device)) SwapTimezoneTZforTZ2();

        Manager::Player->SaveIfDirty([=] {
            // The overlay stays up until `success` has returned.
            success();
            closeOverlay();
        });
    });
}

void TimeCheckSystem::TimezoneEditeLoggly(const std::string& formerZone, const std::string& deviceZone) {
    LogZone(Text::Format("TimeZone Change. {0}-> {1},  Divice ID : {2}", formerZone, deviceZone,
                         Platform::Device::LoggedId()));
}

}  // namespace Nimbra::Cloud::SubManager
