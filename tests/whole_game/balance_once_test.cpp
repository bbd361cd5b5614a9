#include <gtest/gtest.h>

#include <atomic>
#include <csignal>

#include "app/services.h"
#include "backends/local/local_services.h"
#include "progress/cloud/manager.h"
#include "whole_game/sweep.h"

namespace Nimbra::Testing {
namespace {

using Backends::Local::Faults;

const std::string kOpenDay = "tap chatroomButton\ntap day_1/startButton\n";
const std::string kOpenChat = kOpenDay + "tap room_2/bubbleButton\nwait scene Dialogue\n";
const std::string kChooseLoad = "back\ntap saveLoadButton\ntap loadButton\ntap slot_1/mainButton\n";

/// How a change is cut off once the server holds its new balances.
enum class Cut {
    /// The process is killed at the game's next call, before anything notes the answer.
    Kill,
    /// Every later write to the disk fails, and the player gives up at the popup that says so.
    FullDisk,
};

struct Change {
    std::string name;
    /// When the player comes back for the change, in minutes after the usual time.
    int minutes;
    /// From the main menu of a new player; from that of a returning one; the change itself; what a player does, on
    /// coming back, to see it; and what to make it again when it was lost.
    std::string history, approach, act, inspect, again;
    std::vector<Cut> cuts;
};

const Change kChanges[] = {
    {"ChatHearts",
     10,
     "",
     kOpenChat + "play",
     "tap finishButton\ntap exitButton",
     "",
     kOpenChat + "play out\nwait scene ChatroomList",
     {Cut::Kill, Cut::FullDisk}},
    {"SlotLoad",
     10,
     "back\ntap saveLoadButton\ntap saveButton\ntap popup/okButton\ntap slot_1/mainButton\ntap popup/okButton\n"
     "tap popup/okButton\nback\ntap storyButton\n" +
         kOpenChat + "play out",
     kChooseLoad,
     "tap popup/okButton",
     "",
     "",
     {Cut::Kill}},
    {"DayPurchase",
     870,
     "set doc User $user Hourglass 500\n" + kOpenDay + "tap bubbleButton[-1]\nplay out\nadvance 20s",
     kOpenDay + "tap unlockButton",
     "tap popup/okButton",
     kOpenDay,
     "",
     {Cut::Kill}},
};

void ReturnToMenu(Drive::Driver& game) {
    game.Include("steps/come-back.journey");
    for (game.Advance(2); game.CanTap("popup/okButton"); game.Advance(1)) game.Tap("popup/okButton");
}

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

/// The balances that the services hold for the signed-in player.
std::string ServerBalances() {
    static const std::string user = Cloud::Manager::GetUserId();
    const auto document = App::Services::Local()->Data().documents.Get("User", user).value();
    return fmt::format("{} {}", document.at("Hourglass").AsInt().value_or(0), document.at("LTH").AsInt().value_or(0));
}

/// The days that the game holds as bought, and the rooms as seen.
std::string Seen() {
    std::string seen = fmt::format("{} days bought, seen", Cloud::Manager::Player->CurrentSaveState->PurchasedDays);
    for (const auto& record : Cloud::Manager::Player->Scripts) {
        if (record->Seen) seen += fmt::format(" {}/{}", std::string(record->Name), std::string(record->Section));
    }
    return seen;
}

/// The balances that the server holds, and the game.
std::string Describe() {
    const auto& user = *Cloud::Manager::Player->User;
    return fmt::format("hourglasses {}, lifetime hearts {}, {}", user.Hourglass, user.LTH, Seen());
}

class BalanceOnce : public testing::TestWithParam<Change> {
protected:
    /// Makes the change, cut off as `cut` says at the game's first call after the server holds the new balances.
    Installation::Outcome Act(const Installation& installation, std::optional<Cut> cut = {}) {
        return installation.Run(GetParam().minutes, [cut](Drive::Driver& game) {
            ReturnToMenu(game);
            game.Run(GetParam().approach);
            game.Advance(1);
            static const std::string first = ServerBalances();
            static std::atomic<bool> changed = false;
            WatchEveryCall([cut](int, const std::string& target) -> std::optional<Faults::Fault> {
                // The log's requests run beside the game's.
                if (!cut || target.starts_with("/inputs/") || !(changed = changed || ServerBalances() != first))
                    return std::nullopt;
                if (*cut == Cut::Kill) raise(SIGKILL);
                if (target.starts_with("disk ") && !target.ends_with("stored-settings.json")) return Faults::Fault{};
                return std::nullopt;
            });
            game.Run(GetParam().act);
            game.Advance(5);
            if (cut == Cut::FullDisk) game.Run("wait retryPopup");
            return std::string(changed ? "changed" : "");
        });
    }

    /// What a player finds on coming back, `later` minutes after the change, who makes the change again if the game
    /// holds what `before` holds.
    std::string ComeBack(const Installation& installation, const std::string& before = "", int later = 10) {
        const auto outcome = installation.Run(GetParam().minutes + later, [before](Drive::Driver& game) {
            ReturnToMenu(game);
            game.Run(GetParam().inspect);
            game.Advance(3);
            if (before.ends_with(Seen())) game.Run(GetParam().again);
            game.Advance(3);
            return Describe();
        });
        EXPECT_TRUE(outcome.returned) << outcome.text;
        return outcome.text;
    }
};

TEST_P(BalanceOnce, AChangeCutOffAfterTheServersAnswerIsMadeOnceWhenMadeAgain) {
    const Installation original;
    const auto history = original.Run(GetParam().minutes - 10, [](Drive::Driver& game) {
        game.Include("steps/new-player.journey");
        game.Run(GetParam().history);
        game.Advance(3);
        return "";
    });
    ASSERT_TRUE(history.returned) << history.text;
    const std::string before = ComeBack(Installation(original));
    const Installation whole(original);
    const auto uncut = Act(whole);
    ASSERT_TRUE(uncut.returned) << uncut.text;
    const std::string expected = ComeBack(whole, before);
    ASSERT_NE(expected, before);

    for (const Cut cut : GetParam().cuts) {
        SCOPED_TRACE(cut == Cut::Kill ? "killed" : "given up at a full disk");
        const Installation installation(original);
        const auto cutOff = Act(installation, cut);
        if (cut == Cut::Kill) {
            ASSERT_TRUE(cutOff.killed) << cutOff.text;
        } else {
            ASSERT_EQ(cutOff.text, "changed");
        }
        EXPECT_EQ(ComeBack(installation, before), expected);
        // What that start showed outlasts one more commit and another start.
        const auto another = installation.Run(GetParam().minutes + 20, [](Drive::Driver& game) {
            ReturnToMenu(game);
            CommitOneMore(game);
            game.Advance(2);
            return "";
        });
        ASSERT_TRUE(another.returned) << another.text;
        EXPECT_EQ(ComeBack(installation, "", 30), expected);
    }
}

/// Plays the first chat with these answers, on through its end, and is killed once the server holds its hearts
/// unless it `playsOut`; answers what the server and the game hold then.
std::string PlayFirstChat(const Installation& installation, int minutes, const std::string& answers, bool playsOut) {
    const auto outcome = installation.Run(minutes, [&](Drive::Driver& game) {
        ReturnToMenu(game);
        game.Run(kOpenChat + "play " + answers);
        game.Advance(1);
        static const std::string first = ServerBalances();
        if (!playsOut) {
            WatchEveryCall([](int, const std::string& target) -> std::optional<Faults::Fault> {
                if (!target.starts_with("/inputs/") && ServerBalances() != first) raise(SIGKILL);
                return std::nullopt;
            });
        }
        game.Run("tap finishButton\ntap exitButton\nwait scene ChatroomList");
        game.Advance(3);
        return fmt::format("server {}, game {}", ServerBalances(), Cloud::Manager::Player->User->LTH);
    });
    EXPECT_EQ(outcome.killed, !playsOut) << outcome.text;
    return outcome.text;
}

TEST(BalanceOnceAPlay, ARoomKilledAfterItsHeartsCountedAndPlayedAgainWithOtherAnswersCountsOnce) {
    const Installation original;
    ASSERT_TRUE(PlayNewPlayer(original));
    const auto honest = [&](const std::string& answers) {
        return PlayFirstChat(Installation(original), 10, answers, true);
    };
    const std::string first = honest("1*"), second = honest("2*");
    ASSERT_NE(first, second) << "the answers give the same hearts";

    // Killed after the service counted each play, alternating the answers, and then played out.
    const Installation farmed(original);
    int minutes = 10;
    for (const char* answers : {"1*", "2*", "1*"}) PlayFirstChat(farmed, minutes += 10, answers, false);
    EXPECT_EQ(PlayFirstChat(farmed, minutes + 10, "2*", true), second);
}

INSTANTIATE_TEST_SUITE_P(Progress, BalanceOnce, testing::ValuesIn(kChanges),
                         [](const auto& change) { return change.param.name; });

}  // namespace
}  // namespace Nimbra::Testing
