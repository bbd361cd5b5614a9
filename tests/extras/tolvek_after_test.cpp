/*
 * Checks that judge points left in shared storage by an abandoned play do not decide the next one.
 */
#include <gtest/gtest.h>

#include "foundation/control/level.h"
#include "game_flow/control/game_play.h"
#include "progress/cloud/manager.h"
#include "progress/storage/temporary/arbiter.h"
#include "support/game_test.h"

namespace Nimbra {
namespace {

using TolvekAfter = Testing::GameTest;

TEST_F(TolvekAfter, ThePointsOfAnAbandonedPlayDoNotCount) {
    options.firstScene = "Splash";
    Game().Include("steps/sign-up.journey");
    Cloud::Manager::Player->User->RC = "0000010";
    Cloud::Manager::Player->User->AE_V_E_B = "10000000";
    // The points are in place before the episode starts, each under a name of its own, left_0 to
    // left_6.
    for (int point = 0; point < 7; ++point) Storage::Temporary::Arbiter::AddJudge("left_" + std::to_string(point));
    Control::GamePlay::InTolvekAfterEnding = true;
    Control::Level::LoadAfterEnding();

    // The episode is played out with the seven old points behind it, and its result must still be
    // written to AE_V_C_F, the record for forgiving, with a mark in the first place.
    for (const char* command : {"tap episode_1/buttonChatroom", "tap popup/okButton", "wait scene Dialogue", "play out",
                                "wait scene AfterEnding", "expect doc User $user AE_V_C_F \"100000\""}) {
        Game().Run(command);
    }
}

}  // namespace
}  // namespace Nimbra
