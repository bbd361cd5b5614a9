/*
 * Plays a chat from the chat room list to a bad ending and checks that the way back leads to mode
 * selection with the player's scripts gone.
 */
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/listing.h"
#include "support/game_test.h"

namespace Nimbra::Chat::Command {
namespace {

using GameOver = Testing::GameTest;

TEST_F(GameOver, FollowsTheCommitAndResetsTheStory) {
    StartAsNewPlayer();
    Game().Run("tap chatroomButton\ntap day_1/startButton\ntap room_2/bubbleButton\nwait scene Dialogue");
    Controller::Arbiter::Current->CommandEngine.CommandList =
        std::make_shared<Listing>(Archive::Lines{"1:[PLUS;y]", "2:[GameOver;bad]", "3:y;unreached"});

    Game().Run(R"(wait finishButton
                  expect no "unreached"
                  tap finishButton
                  tap exitButton
                  wait gameOver
                  advance 3s
                  expect gameOver
                  wait scene ModeSelect
                  expect doc User $user LTH 6)");
    EXPECT_TRUE(Cloud::Manager::Player->Scripts.empty());
}

}  // namespace
}  // namespace Nimbra::Chat::Command
