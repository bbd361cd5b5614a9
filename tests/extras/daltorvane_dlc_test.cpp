/*
 * Plays the way into the Daltorvane story and back out, then checks which counters new hearts
 * reach. The playing flag in Control::Extra is shared static state, so a value left from an
 * unfinished episode could otherwise send later hearts to the story's own counters.
 */
#include <gtest/gtest.h>

#include "game_flow/control/extra.h"
#include "progress/cloud/manager.h"
#include "support/game_test.h"

namespace Nimbra {
namespace {

using DaltorvaneDlc = Testing::GameTest;

TEST_F(DaltorvaneDlc, AnEpisodeLeftUnfinishedKeepsNoneOfTheStorysHearts) {
    options.firstScene = "Splash";
    Game().Include("steps/sign-up.journey");
    Cloud::Manager::Player->User->IsDaltorvaneDlcBuy = true;
    // As an episode leaves it when the game is sent away before its finish.
    Control::Extra::IsDaltorvaneDLCPlaying = true;
    Game().Run(
        "tap specialButton\ntap Daltorvane/detailButton\ntap Daltorvane/enterButton\nwait scene DaltorvaneDlc\n"
        "back\nwait scene Special");

    auto& player = *Cloud::Manager::Player;
    // The key "h" adds to Torvane and "hb" to TorvaneBad. The story's two counters must stay at 0,
    // which shows that the flag set above no longer applies.
    player.IncrementHearts({{"", "h", 2}, {"", "hb", 1}});
    EXPECT_EQ(std::tuple(player.Heart->Torvane, player.Heart->TorvaneBad), std::tuple(2, 1));
    EXPECT_EQ(std::tuple(player.User->DaltorvaneDlc_Heart, player.User->DaltorvaneDlc_Heart_Bad), std::tuple(0, 0));
}

}  // namespace
}  // namespace Nimbra
