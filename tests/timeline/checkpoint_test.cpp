#include "asset_bundles/load_asset/arbiter.h"
#include "foundation/chatroom_list/chatroom.h"
#include "interface/control/user_interface.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "support/game_test.h"

namespace Nimbra::ChatroomList {
namespace {

using Cloud::Manager;

/// Day 10 of a new game whose first four days are played, with Pellaro the favourite: the day-4 checkpoint waits.
class Checkpoint : public Testing::GameTest {
protected:
    void ComeBackLate() {
        StartAsNewPlayer();
        Game().Run("tap chatroomButton\nwait scene DayList\njump 216h");
        for (const auto& room : ListResolver::GetAvailableChatrooms(true)) {
            Cloud::SubManager::DialogueScriptSystem::CreateDialogueScriptIfNeeded(
                room->ScriptName(), false, false, room,
                [](const auto& record) { record->Seen = record->VNHeartsApplied = true; });
        }
        Manager::Player->Heart->Pellaro = 55;
    }

    /// As after an earlier game on the same route: its bundles are on the device, save the two that were cut short.
    void HoldMostOfTheRoute() {
        LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetRouteDownloadAssetBundleList("y");
        Control::UserInterface::ShowAndGetAssetBundleUpdateView([] {});
        Game().Run("download\nbundle short Audio/Scenario/yge_0_v\nbundle short Audio/Phone/y11c_1_11_y");
    }

    static void ExpectTheRouteDecided() {
        EXPECT_EQ(Manager::GetCurrentRoute(), "y");
        EXPECT_EQ(Manager::CalculateElapsedDays(), 6);
    }
};

TEST_F(Checkpoint, PassingItLateDecidesTheRouteAndWindsTheStoryBack) {
    ComeBackLate();
    // The whole route is missing: so long a list is fetched without a question, and its end is announced.
    Game().Run(R"(
        back
        tap chatroomButton
        tap day_4/startButton
        tap CautionItem/button
        expect selectPopup/"It is day 10"
        tap selectPopup/"Ok"
        wait percentageBar
        expect no popup/cancelButton
        wait popup/"All done!"
        tap popup/okButton
        wait scene DayList
        tap day_4/startButton
        expect no CautionItem
    )");
    ExpectTheRouteDecided();
}

TEST_F(Checkpoint, DecliningTheRoutesDownloadLeavesItAsItWas) {
    ComeBackLate();
    HoldMostOfTheRoute();
    Game().Run(R"(
        back
        tap chatroomButton
        tap day_4/startButton
        tap CautionItem/button
        tap selectPopup/"Ok"
        tap popup/cancelButton
        expect no loadingOverlay
        expect CautionItem
    )");
    EXPECT_EQ(Manager::GetCurrentRoute(), "c1");
    EXPECT_EQ(Manager::CalculateElapsedDays(), 10);

    Game().Run(R"(
        tap CautionItem/button
        tap selectPopup/"Ok"
        tap popup/okButton
        wait percentageBar
        tap popup/okButton
        wait scene DayList
    )");
    ExpectTheRouteDecided();
}

}  // namespace
}  // namespace Nimbra::ChatroomList
