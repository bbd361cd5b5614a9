/*
 * Starts scene loads that cannot succeed and checks what the player is left with: a popup or the
 * old scene, and no loading overlay. The fixture signs up and then makes document requests fail,
 * so each test begins with a broken service and has to heal it itself.
 */
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/control/level.h"
#include "foundation/day_list/day.h"
#include "game_flow/control/extra.h"
#include "support/game_test.h"

namespace Nimbra::Control {
namespace {

class LoaderFailure : public Testing::GameTest {
protected:
    void SetUp() override {
        options.firstScene = "Splash";
        Game().Include("steps/sign-up.journey");
        Game().Run("wait no loadingOverlay\nfail documents 500");
    }
};

TEST_F(LoaderFailure, ThePartyIsTriedAgainOnlyWhenThePlayerAsks) {
    Level::LoadZkvPartyScene(nullptr);
    // The ten quiet seconds after healing show that no retry runs by itself. Failing documents
    // again before the tap makes a second popup the proof that the tap did send a request.
    Game().Run(R"(
        wait retryPopup
        heal
        advance 10s
        expect scene ModeSelect
        expect no loadingOverlay
        fail documents 500
        tap retryPopup/okButton
        wait retryPopup
    )");
}

TEST_F(LoaderFailure, AReplayListThatCannotBeFetchedLeavesNoOverlay) {
    Extra::ExtraMode = true;
    Extra::SelectRoute = "y";
    Level::LoadExtraCallListScene(std::make_shared<DayList::Day>(7, ChatroomList::Chatrooms()));
    Game().Run("expect loadingOverlay");
    // The number of retries before the load gives up is left open. The bound of 20 only keeps a
    // load that never gives up from hanging the test.
    for (int retries = 0; retries < 20 && !Game().Shows("popup"); ++retries) {
        if (Game().Shows("retryPopup")) Game().Tap("retryPopup/okButton");
        Game().Advance(1);
    }
    Game().Run("expect popup/\"Failed to load\"\nexpect no loadingOverlay\nexpect scene ModeSelect");
}

TEST_F(LoaderFailure, AReplayDayWithOnlyABadEndingsTitleLeavesNoOverlay) {
    // Requests work here, so the failure comes from the day's content, whose one room has section
    // "-1".
    Game().Run("heal");
    Extra::ExtraMode = true;
    Extra::SelectRoute = "y";
    const auto title = ChatroomList::Chatroom::Make(std::make_shared<Archive::Script>("yb1", "yb1"), "-1", "10:00",
                                                    {.title = "title"});
    Level::LoadExtraChatroomListScene(nullptr, std::make_shared<DayList::Day>(3, ChatroomList::Chatrooms{title}),
                                      nullptr);
    Game().Run(R"(
        advance 2s
        expect no loadingOverlay
        expect scene ModeSelect
        expect request /inputs notice=error.extra_chat_room_load_error
    )");
}

}  // namespace
}  // namespace Nimbra::Control
