/*
 * Gives each test a fresh player behind the static manager and a virtual clock, so that dates come
 * out the same on any machine.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/clock.h"
#include "progress/cloud/manager.h"

namespace Nimbra::Testing {

/// A signed-in player in memory only, in UTC, whose game started on 1 March 2030 at 14:10, which is now.
class OfflinePlayer : public ::testing::Test {
protected:
    OfflinePlayer() {
        setenv("TZ", "UTC", 1);
        SetNow(1, 14, 10);
        Cloud::Manager::Player = player;
        Cloud::Manager::SetIsLoggedIn(true);
        user.ID = "u1";
        user.TZ = "00:00:00";
        // Made last, from the user and the clock set above.
        player->CurrentSaveState = Cloud::Save::SaveState::MakeNewGame(user);
    }

    static Platform::DateTime March(int day, int hour = 0, int minute = 0) { return {2030, 3, day, hour, minute}; }
    static void SetNow(int day, int hour, int minute) { Platform::Clock::UseVirtual(March(day, hour, minute)); }
    Cloud::Save::SaveState& Slot() { return *player->CurrentSaveState; }

    // Must stay above user, which binds through this pointer while the members are built in
    // declaration order.
    std::shared_ptr<Cloud::Client::Player> player = std::make_shared<Cloud::Client::Player>();
    Cloud::Save::User& user = *player->User;
};

}  // namespace Nimbra::Testing
