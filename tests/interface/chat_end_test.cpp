/*
 * Plays the end of a chat against a seeded, signed-in player and checks what reaches the stored
 * user. SetUp selects a room, creates its script and installs a controller whose back action only
 * counts, so leaving the chat can be observed as a number. Each test then opens one display and
 * runs a script of taps, with failures of the token update switched on and off between them.
 */
#include "foundation/chatroom_list/chatroom.h"
#include "interface/control/user_interface.h"
#include "platform/clock.h"
#include "platform/stored_settings.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "support/player_test.h"

namespace Nimbra {
namespace {

using Control::UserInterface;
using Platform::Cloud::Value;
using Pending = Storage::Temporary::Arbiter;

/// The first room has just been played, with two hourglasses found in it.
class ChatEnd : public Testing::PlayerTest {
protected:
    void SetUp() override {
        using Rooms = ChatroomList::ListResolver;
        using namespace Chat::Command::Controller;
        SeedUser({{"Hourglass", 10}, {"LTH", 250}});
        SignIn();
        const auto room = Rooms::SelectedRoom = ChatroomList::Chatroom::ActiveChatroom = Rooms::GetMintChatroom();
        Cloud::SubManager::DialogueScriptSystem::CreateDialogueScriptIfNeeded(room->ScriptName(), false, false, room);
        Arbiter::SetAndGetCurrentController(std::make_shared<Messenger>(Archive::Lines()))->Config.GoBackAction =
            [this] { ++timesLeft; };
        // Added to the 10 that SetUp seeds, these make the 12 that ExpectToLeaveOnce looks for.
        Pending::HourGlassCount = 2;
    }

    void ExpectToLeaveOnce() {
        Game().RunUntil([this] { return timesLeft > 0; });
        // The wait above ends at the first leaving. Only this further time lets a second one show,
        // so that a count of exactly 1 means something.
        Game().Advance(2);
        EXPECT_EQ(timesLeft, 1);
        EXPECT_TRUE(Player().CurrentScript->Seen);
        EXPECT_EQ(Stored("User", userId, "Hourglass"), Value(12));
    }

    int timesLeft = 0;
};

TEST_F(ChatEnd, AfterAFailedCreditTheSameResultsCanBeSavedAgain) {
    Player().CurrentSaveState->MinutesSkipped = 90;
    Pending::AddHeart("fd_1", "y", 3);
    UserInterface::ShowChatResultsDisplay(false);
    // The failed credit must take its overlay away and leave the script unseen, or the exit button
    // could not be tapped again below.
    Game().Run("fail /token/update 500\ntap exitButton\ntap popup/okButton\nexpect no loadingOverlay");
    EXPECT_FALSE(Player().CurrentScript->Seen);

    Game().Run("heal\ntap exitButton");
    ExpectToLeaveOnce();
    EXPECT_EQ(Stored("User", userId, "LTH"), Value(253));
    // On the game clock, which the skipped minutes move on, as the next chat reads it.
    const auto found = Platform::DateTime::Parse(Platform::StoredSettings::GetString("HOURGLASSTIMEZONE"));
    ASSERT_TRUE(found);
    EXPECT_NEAR((*found - Platform::Clock::UtcNow()).TotalMinutes(), 90, 1);
}

TEST_F(ChatEnd, TheFinishedMessageRetriesAFailedCredit) {
    UserInterface::ShowFinishedMessage();
    Game().Run("fail /token/update 500\ntap exitButton\nwait retryPopup\nheal\ntap retryPopup/okButton");
    ExpectToLeaveOnce();
}

TEST_F(ChatEnd, HeartsCanBeTradedForHourglasses) {
    UserInterface::ShowHeartChangePopupPopup();
    Game().Run("tap maxButton\ntap confirmButton\ntap popup/okButton\nwait no heartExchange\nexpect no loadingOverlay");
    // Of 250 hearts, 2 whole hundreds are traded: 250 - 200 leaves 50, and 10 + 2 makes 12. The
    // two pending hourglasses are not credited here, which would make 14.
    EXPECT_EQ(Stored("User", userId, "LTH"), Value(50));
    EXPECT_EQ(Stored("User", userId, "Hourglass"), Value(12));
}

}  // namespace

}  // namespace Nimbra
