#include "foundation/chatroom_list/chatroom.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "support/game_test.h"

namespace Nimbra::ChatroomList {
namespace {

using Cloud::Manager;
using Checkpoint = Testing::GameTest;

void SeeEveryOpenRoom() {
    for (const auto& room : ListResolver::GetAvailableChatrooms(true)) {
        Cloud::SubManager::DialogueScriptSystem::CreateDialogueScriptIfNeeded(
            room->ScriptName(), false, false, room,
            [](const auto& record) { record->Seen = record->VNHeartsApplied = true; });
    }
}

TEST_F(Checkpoint, PassingItLateDecidesTheRouteAndWindsTheStoryBack) {
    options.firstScene = "Splash";
    Game().Include("steps/new-player.journey");
    Game().Run("tap chatroomButton\nwait scene DayList\njump 216h");
    SeeEveryOpenRoom();
    Manager::Player->Heart->Pellaro = 55;
    Game().Run(R"(
        back
        tap chatroomButton
        tap day_4/startButton
        tap CautionItem/button
        expect selectPopup/"It is day 10"
        tap selectPopup/"Ok"
        tap popup/cancelButton
        expect no loadingOverlay
        tap CautionItem/button
        tap selectPopup/"Ok"
        tap popup/okButton
        wait percentageBar
        tap popup/okButton
        wait scene DayList
        tap day_4/startButton
        expect no CautionItem
    )");
    EXPECT_EQ(Manager::GetCurrentRoute(), "y");
    EXPECT_EQ(Manager::CalculateElapsedDays(), 6);
}

}  // namespace
}  // namespace Nimbra::ChatroomList
