/*
 * Fills the call history with thirty calls out of order, opens its screen and scrolls through it
 * to check that the rows run from newest to oldest. The player must exist before the history is
 * replaced, so the fixture starts the game in its constructor.
 */
#include <gmock/gmock.h>

#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/phone_call.h"
#include "support/game_test.h"

namespace Nimbra {
namespace {

class CallHistoryList : public Testing::GameTest {
protected:
    CallHistoryList() { StartAsNewPlayer(); }
};

TEST_F(CallHistoryList, MakesOnlyTheRowsInViewAndShowsEveryCallNewestFirstAsItScrolls) {
    constexpr int kCalls = 30;
    auto& history = Cloud::Manager::Player->CallHistory;
    history.clear();
    // Each minute from 0 to 29 occurs once, so a lost or doubled row changes the result.
    for (const int minute : {7, 0,  29, 12, 25, 3, 18, 9,  22, 1,  15, 28, 5,  11, 20,
                             2, 26, 14, 8,  19, 4, 24, 13, 6,  17, 10, 21, 16, 27, 23}) {
        auto call = std::make_shared<Cloud::Save::PhoneCall>();
        call->Participant = "y";
        call->DateTime = fmt::format("2030-02-20 10:{:02}:00", minute);
        history.push_back(call);
    }
    Game().Run("tap callButton\nwait scene CallHistory");
    std::vector<std::string> times, newestFirst;
    // The map is ordered by place, so this reads the rows from top to bottom.
    for (const auto& [y, time] : RowsAlongTheList("callTime")) times.push_back(time);
    for (int minute = kCalls - 1; minute >= 0; --minute)
        newestFirst.push_back(fmt::format("am 10:{:02}, 20/02", minute));
    EXPECT_EQ(times, newestFirst);
}

}  // namespace
}  // namespace Nimbra
