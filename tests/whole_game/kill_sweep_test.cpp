#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <sstream>
#include <utility>

#include "platform/files.h"
#include "progress/cloud/manager.h"
#include "progress/storage/persistent/flusher.h"
#include "whole_game/sweep.h"

namespace Nimbra::Testing {
namespace {

struct Operation {
    std::string name;
    /// When the account is made, in minutes after the usual time.
    int minutes;
    /// From the main menu of a new player; from that of a returning one; the operation itself; and what a player does,
    /// on coming back, to see its result.
    std::string history, approach, act, inspect;
    /// How a player comes back after a restart, to where the approach begins.
    std::string comeBack = "steps/come-back.journey";
    /// False where the approach gives the live slot up for a story that takes it over: then what is at stake is the
    /// balance and what the player owns.
    bool keepsSlot = true;
    /// How long after the history the player comes back to act, in minutes.
    int later = 10;
};

const std::string kOpenDay = "tap chatroomButton\ntap day_1/startButton\n";
const std::string kOpenChat = kOpenDay + "tap room_2/bubbleButton\n";
const std::string kConfirm = "tap popup/okButton\n";
const std::string kChooseSave = "back\ntap saveLoadButton\ntap saveButton\ntap popup/okButton\ntap slot_1/mainButton\n";
const std::string kChooseLoad = "back\ntap saveLoadButton\ntap loadButton\ntap slot_1/mainButton\n";
const std::string kSaveThenPlayOn =
    kChooseSave + kConfirm + kConfirm + "back\ntap storyButton\n" + kOpenChat + "play out";

const std::string kToasterThread =
    "tap messageButton\nwait scene TextMessageList\n"
    "tap thread_g/\"keep it off | 토스터엔 | aléjala | 別讓它\"\nwait scene TextMessage\n";
const std::string kCallRings = kOpenDay +
                               "tap room_7/bubbleButton\nwait scene Dialogue\nplay out\nwait scene PhoneCall\n"
                               "tap answerButton\nwait choicePanel\n";

const Operation kOperations[] = {
    {"ChatCommit", 0, "", kOpenChat + "play", "play out", kOpenDay},
    {"DayPurchase", 870,
     "set doc User $user Hourglass 500\n" + kOpenDay + "tap bubbleButton[-1]\nplay out\nadvance 20s",
     kOpenDay + "tap unlockButton", kConfirm, kOpenDay},
    {"SlotSave", 0, kSaveThenPlayOn, kChooseSave, kConfirm, kChooseLoad + kConfirm + "wait scene MainMenu"},
    {"SlotLoad", 0, kSaveThenPlayOn, kChooseLoad, kConfirm, kOpenDay},
    // The reply to a text's answer comes with a heart: the thread and the hearts are one commit.
    {"TextAnswer", 0, "wait messageBanner\nadvance 30s",
     kToasterThread +
         "tap inputButton\ntap choicePanel/\"speaking from experience? | 경험담이에요? | ¿lo dices por experiencia? | "
         "經驗之談？\"\nback\nwait scene TextMessageList\nback\nwait scene MainMenu\n"
         "wait messageBanner/\"eyebrows grew back | 눈썹은 다시 났음 | las cejas volvieron a crecer | "
         "眉毛後來長回來了\"",
     "tap goToMessageButton\nwait scene TextMessage\nback\nwait scene TextMessageList",
     "tap messageButton\nwait scene TextMessageList"},
    // A call heard: its record on the device, and the service's record of the sections heard.
    // The route's checkpoint: its save state and the scripts that it opens are one commit, and day 5 opens after it.
    {"Checkpoint", 0, "play day 1\nplay day 2\nplay day 3\nplay day 4 miss 6",
     "tap chatroomButton\ntap day_4/startButton\ntap room_6/bubbleButton\nplay out 1*\nwait scene ChatroomList\n"
     "tap story_6/button\nplay out 1*\nwait scene ChatroomList",
     "tap CautionItem/button\ntap selectPopup/selButton[0]\nwait \"All done!\"\ntap popup/okButton\nwait scene DayList",
     "tap chatroomButton", "steps/come-back.journey", true, 5110},
    {"Call", 844, "", kCallRings, "play \"Shh.\"\nwait scene ChatroomList", "tap callButton\nwait scene CallHistory"},
    // The paid stories beside the main one. The Ivrel after story takes over the live slot, which is given up first.
    {"IvrelAfter", 0, "set doc User $user RC \"0000001\"\nset doc User $user Hourglass 300\n",
     "tap specialButton\ntap IvrelAfter/detailButton\ntap IvrelAfter/buyButton\ntap selectPopup/selButton[1]\n"
     "wait buyPopup",
     "tap buyPopup/okButton", "", "steps/come-to-modes.journey", false},
    {"DaltorvaneEpisode", 0, "set doc User $user Hourglass 100\n",
     "back\ntap specialButton\ntap Daltorvane/contentLockButton", "tap okButton", ""},
    // A call that the player pays for: heard and stored, or, cut off before, given back at the next start.
    {"PaidCall", 844, "set doc User $user Hourglass 24\n",
     "tap callButton\nwait scene CallHistory\ntap contactsButton\ntap contact_j/callButton\nwait popup",
     "tap popup/okButton\nwait scene PhoneCall\nplay\nwait scene CallHistory",
     "tap callButton\nwait scene CallHistory"},
    // A room of the first day, missed by the next, reopened for hourglasses.
    {"RoomReopening", 0, "set doc User $user Hourglass 100\n", kOpenDay + "tap room_2/hourglassButton", kConfirm,
     kOpenDay, "steps/come-back.journey", true, 26 * 60},
};

void ReturnToMenu(Drive::Driver& game, const std::string& comeBack) {
    game.Include(comeBack);
    for (game.Advance(2); game.CanTap("popup/okButton"); game.Advance(1)) game.Tap("popup/okButton");
}

/// What a player finds on coming back.
struct State {
    std::string game, balance;
};

std::string DescribeGame(Drive::Driver& driver, bool withSlot) {
    const auto& player = *Cloud::Manager::Player;
    const auto& slot = player.CurrentSaveState;
    std::string game = fmt::format("owns the Ivrel after story {}, the episode {}; ", player.User->IsIvrelAfterBuy,
                                   player.User->IsDaltorvaneDlcBuy);
    if (!withSlot) return game;
    if (slot) game += fmt::format("start {}, {} days bought, ", slot->GameStartTimestamp, slot->PurchasedDays);
    game += fmt::format("{} hearts, seen", player.Heart->GetAllGoodHeart());
    for (const auto& record : player.Scripts) {
        if (record->ForceAvailable && !record->Seen)
            game +=
                Platform::Text::Format(" reopened {0}/{1}", std::string(record->Name), std::string(record->Section));
        if (record->Seen)
            game += Platform::Text::Format(" {0}/{1}", std::string(record->Name), std::string(record->Section));
        if (record->HasPassedCheckpoint) game += " past its checkpoint";
    }
    if (slot) game += fmt::format(", route {}", std::string(slot->Route));
    game += fmt::format(", {} rooms open", player.Scripts.size());
    for (const auto& thread : player.TextMessages)
        game += fmt::format(", {} says {} with {} hearts", std::string(thread->Section),
                            thread->DatedUids.Keys().size(), thread->HeartUids.size());
    for (const auto& call : player.CallHistory) {
        if (call->Missed()) continue;
        const std::string script = call->Script, section = call->Section;
        game += fmt::format(", heard {}/{}", script, section);
        // The service's record of the sections heard, which a chat's choices read, comes with the call.
        try {
            driver.Run(fmt::format("expect doc LifeTimePhone $user_{} Sections [{}]", script, section));
        } catch (const std::exception&) {
            game += " unrecorded";
        }
    }
    return game;
}

/// What writes cut off leave on the device: unfinished files, and slot archives never sent.
std::vector<std::string> Leftovers(const std::filesystem::path& device) {
    std::vector<std::string> found;
    for (const auto& file : Platform::Files::ListRecursive(device)) {
        if (file.filename().string().ends_with("-copy.zip")) found.push_back(file.string());
    }
    std::error_code code;
    for (std::filesystem::recursive_directory_iterator entry(device, code), end; !code && entry != end;
         entry.increment(code)) {
        if (entry->path().filename().string().ends_with(".unfinished")) found.push_back(entry->path().string());
    }
    return found;
}

/// How many sets the starts so far found damaged, by the remote log: a kill never damages one.
int DamagedSetsFound(const Installation& installation) {
    const std::string log =
        Platform::Files::Read(installation.Device().parent_path() / "services/events.log").value_or("");
    int found = 0;
    for (size_t at = 0; (at = log.find("SaveSet.Check", at)) != std::string::npos; ++at) ++found;
    return found;
}

/// Where an action is cut off: at the call of this number, or just after the copy folder's swap of this number.
struct Point {
    int call = -1;
    std::optional<int> swap;
};

class KillSweep : public testing::TestWithParam<Operation> {
protected:
    /// Kills the operation at that call, or at a swap; without either, lets it end, and without `acts`, stops before
    /// it. An action let end gives its number of calls, then that of the copy folder's swaps, and then the files that
    /// it changed and left out of its commits.
    Installation::Outcome Act(const Installation& installation, Point killAt, bool acts = true) {
        const Operation operation = GetParam();
        return installation.Run(operation.minutes + operation.later, [&](Drive::Driver& game) {
            static std::atomic<int> calls = 0, swaps = 0;
            // Another thread's request may come between the flush and the swap, so each thread keeps its own.
            static thread_local bool swapping = false;
            ReturnToMenu(game, operation.comeBack);
            game.Run(operation.approach);
            game.Advance(1);
            if (!acts) return std::string("0");
            const auto before = FilesInMemory();
            WatchEveryCall(
                [&](int number, const std::string& target) {
                    calls = number + 1;
                    if (std::getenv("SHOWCALLS")) fmt::print(stderr, "call {}: {}\n", number, target);
                    // The call on this thread that follows the flush of the folder that the copy's set was written
                    // in is the flush of its swap, which is made: the copy holds the new set, and the save folder the
                    // set before.
                    const bool swapped =
                        std::exchange(swapping, target.starts_with("flush ") && target.ends_with("-copy-next"));
                    if (swapped) ++swaps;
                    if (killAt.swap ? !swapped || swaps != *killAt.swap + 1 : number != killAt.call)
                        return std::nullopt;
                    fmt::print(stderr, "killed at call {}: {}\n", number, target);
                    raise(SIGKILL);
                    return std::nullopt;
                },
                true, true);
            game.Run(operation.act);
            game.Advance(5);
            Storage::Persistent::Flusher::Wait();
            return fmt::format("{}\n{}\n{}", calls.load(), swaps.load(), ChangedButNotCommitted(before));
        });
    }

    /// What the player finds on coming back `minutes` after the operation.
    State ComeBack(const Installation& installation, int minutes = 10) {
        const int damaged = DamagedSetsFound(installation);
        const auto outcome = installation.Run(GetParam().minutes + GetParam().later + minutes, [](Drive::Driver& game) {
            ReturnToMenu(game, GetParam().comeBack);
            // The start has brought both folders to the set that it read.
            const bool apart = GetParam().keepsSlot && !BothFoldersHoldOneSet();
            game.Run(GetParam().inspect);
            game.Advance(3);
            return fmt::format("{}{}|{}", DescribeGame(game, GetParam().keepsSlot),
                               apart ? ", the save folder and its copy apart" : "",
                               Cloud::Manager::Player->User->Hourglass);
        });
        EXPECT_TRUE(outcome.returned) << outcome.text;
        const size_t bar = outcome.text.rfind('|');
        const std::string damage = DamagedSetsFound(installation) > damaged ? ", a damaged set found" : "";
        return {outcome.text.substr(0, bar) + damage, outcome.text.substr(bar + 1)};
    }
};

TEST_P(KillSweep, LeavesTheOldGameOrTheNewOne) {
    const Installation original;
    const auto history = original.Run(GetParam().minutes, [](Drive::Driver& game) {
        game.Include("steps/new-player.journey");
        game.Run(GetParam().history);
        game.Advance(3);
        return "";
    });
    ASSERT_TRUE(history.returned) << history.text;
    const Installation finished(original);
    const auto whole = Act(finished, {});
    ASSERT_TRUE(whole.returned) << whole.text;
    std::istringstream lines(whole.text);
    int calls = 0, swaps = 0;
    lines >> calls >> swaps;
    std::string unwritten;
    std::getline(lines >> std::ws, unwritten, '\0');
    // Every file that the action changed is in its commit, in both folders.
    EXPECT_EQ(unwritten, "");
    // The approach may change the game too: the chat before a call commits, and a story that takes the live slot
    // over gives it up. The game before is the one that the approach leaves.
    const Installation approached(original);
    ASSERT_TRUE(Act(approached, {}, false).returned);
    const State before = ComeBack(approached), after = ComeBack(finished);
    ASSERT_NE(before.game, after.game);
    const bool isPurchase = std::stoi(after.balance) < std::stoi(before.balance);

    int paymentsLost = 0;
    std::vector<Point> points;
    for (const int call : PointsToTry(calls, 6)) points.push_back({.call = call});
    // The kills between the copy's swap and the save folder's, where a start reads the copy's newer set and one more
    // commit must not take the save folder's older files. A long run's first part takes them.
    for (int swap = 0; swap < swaps && TakesPoint(0); ++swap) points.push_back({.swap = swap});
    for (const Point& point : points) {
        SCOPED_TRACE(point.swap ? fmt::format("swap {}", *point.swap) : fmt::format("call {}", point.call));
        const Installation installation(original);
        const auto cutOff = Act(installation, point);
        ASSERT_TRUE(cutOff.killed) << cutOff.text;
        const State found = ComeBack(installation);
        EXPECT_THAT(Leftovers(installation.Device()), testing::IsEmpty());
        // One more commit of one file; what the first start showed outlasts it and another start. A story that took the
        // live slot over leaves no slot of the main story to commit.
        if (GetParam().keepsSlot) {
            const auto another = installation.Run(GetParam().minutes + GetParam().later + 20, [](Drive::Driver& game) {
                ReturnToMenu(game, GetParam().comeBack);
                CommitOneMore(game);
                game.Advance(2);
                return "";
            });
            ASSERT_TRUE(another.returned) << another.text;
            EXPECT_EQ(ComeBack(installation, 30).game, found.game);
        }
        EXPECT_THAT(found.game, testing::AnyOf(before.game, after.game));
        // Once the copy holds the action's last set, a start reads it, whatever the save folder holds.
        if (point.swap == swaps - 1) EXPECT_EQ(found.game, after.game);
        EXPECT_THAT(found.balance, testing::AnyOf(before.balance, after.balance));
        if (isPurchase && found.game == after.game) EXPECT_EQ(found.balance, after.balance);
        paymentsLost += isPurchase && found.game == before.game && found.balance == after.balance;
    }
    // A payment is noted with the id of its request before it is sent, and a purchase cut off pays again under it.
    EXPECT_EQ(paymentsLost, 0);
}

INSTANTIATE_TEST_SUITE_P(Progress, KillSweep, testing::ValuesIn(kOperations),
                         [](const auto& operation) { return operation.param.name; });

}  // namespace
}  // namespace Nimbra::Testing
