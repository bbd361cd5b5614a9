#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "drive/failure.h"
#include "platform/engine/frame.h"
#include "progress/cloud/manager.h"
#include "whole_game/sweep.h"

namespace Nimbra::Testing {
namespace {

using Fault = Backends::Local::Faults::Fault;
using Platform::Object;

constexpr double kLongestVisitSeconds = 900;

/// What a player who wants to get on taps, most pressing first. "{}" stands for the room that is wanted.
constexpr const char* kWaysOn[] = {
    "retryPopup/okButton",
    "popup/okButton",
    "termsPopup/okButton",
    "exitButton",
    "finishButton",
    "Title/startButton",
    "Login/guestButton",
    "form/okButton",
    "TimeZone/saveButton",
    "ProfilePhoto/confirmButton",
    "selectPopup/selButton[-1]",
    "casualStoryButton",
    "ModeSelect/storyButton",
    "chatroomButton",
    "day_1/startButton",
    "room_{}/hourglassButton",
    "room_{}/bubbleButton",
};

bool HasPlayed(const std::string& room) {
    const auto& player = Cloud::Manager::Player;
    return player && Platform::Scenes::ActiveName() == "ChatroomList" && !Object::Find("loadingOverlay") &&
           std::ranges::any_of(player->Scripts, [&](const auto& record) {
               return record->Name == "fd" && record->Section == room && record->Seen;
           });
}

void TakeAWayOn(Drive::Driver& game, const std::string& room) {
    if (game.CanTap("nameInput")) game.Type("nameInput", "Robin");
    for (const char* way : kWaysOn) {
        const std::string target = fmt::format(fmt::runtime(way), room);
        if (game.CanTap(target)) return game.Tap(target);
    }
    if (Platform::Scenes::ActiveName() == "Dialogue") game.Run("play");
}

/// From the splash until the room has been played, through whatever the game offers.
void Visit(Drive::Driver& game, const std::string& room) {
    while (!HasPlayed(room)) {
        if (Platform::Frame::Time() > kLongestVisitSeconds) throw Drive::Failure("the player found no way on");
        TakeAWayOn(game, room);
        game.Advance(0.5);
    }
}

/// Which calls a sweep numbers and fails in turn. Slow and huge answers come from the services' paths alone; the
/// bundles, which are most of those, are swept apart so that a sample reaches the rest too. One who comes back
/// fetches no bundles.
enum class Calls { Every, Service, Bundles };

bool IsSwept(Calls calls, const std::string& target) {
    const bool isBundle = target.starts_with("/asset-bundles/");
    switch (calls) {
        case Calls::Every:
            return true;
        case Calls::Service:
            return target.starts_with('/') && !isBundle;
        case Calls::Bundles:
            return isBundle;
    }
    return false;
}

struct Sweep {
    const char* name;
    /// The newcomer signs up and plays room 2; five hours later the player comes back and buys room 3 back.
    bool comesBack;
    Fault fault;
    Calls calls = Calls::Every;
};

/// A trickling answer ends at the client's bounds. Here they are about a second, so that a sample of the points ends
/// in a minute or so; the long run keeps the real ones.
Backends::Http::Bounds BoundsFor(const Sweep& sweep) {
    if (sweep.fault.How != Fault::Kind::Trickle || TriesEveryPoint()) return {};
    return Backends::Http::Bounds{}.Scaled(1.0 / 30);
}

class FaultSweep : public testing::TestWithParam<Sweep> {
protected:
    /// Gives the number of calls.
    Installation::Outcome VisitFailing(const Installation& installation, int failing) {
        const Sweep sweep = GetParam();
        return installation.Run(sweep.comesBack ? 300 : 0, BoundsFor(sweep), [&](Drive::Driver& game) {
            static std::atomic<int> calls = 0;
            WatchEveryCall([&](int, const std::string& target) {
                if (!IsSwept(sweep.calls, target)) return std::optional<Fault>();
                const int number = calls++;
                // A disk fails in one way only.
                if (number != failing || (target.starts_with("disk") && sweep.fault.How != Fault::Kind::Drop))
                    return std::optional<Fault>();
                fmt::print(stderr, "failing call {}: {}\n", number, target);
                return std::optional(sweep.fault);
            });
            Visit(game, sweep.comesBack ? "3" : "2");
            return std::to_string(calls);
        });
    }
};

TEST_P(FaultSweep, ThePlayerGetsOnWhicheverCallFails) {
    const Installation before;
    if (GetParam().comesBack) {
        const auto first = before.Run(0, [](Drive::Driver& game) { return Visit(game, "2"), ""; });
        ASSERT_TRUE(first.returned) << first.text;
    }
    const auto undisturbed = VisitFailing(Installation(before), -1);
    ASSERT_TRUE(undisturbed.returned) << undisturbed.text;

    for (const int point : PointsToTry(std::stoi(undisturbed.text), 8)) {
        const auto outcome = VisitFailing(Installation(before), point);
        EXPECT_TRUE(outcome.returned) << "call " << point << ": " << outcome.text;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstChat, FaultSweep,
                         testing::Values(Sweep{"NewcomerErrorStatus", false, {Fault::Kind::Status, 500}},
                                         Sweep{"NewcomerDropOrFullDisk", false, {Fault::Kind::Drop}},
                                         Sweep{"NewcomerGarbage", false, {Fault::Kind::Garbage}},
                                         Sweep{"ReturnErrorStatus", true, {Fault::Kind::Status, 500}},
                                         Sweep{"ReturnDropOrFullDisk", true, {Fault::Kind::Drop}},
                                         Sweep{"ReturnGarbage", true, {Fault::Kind::Garbage}},
                                         Sweep{"NewcomerTrickle", false, {Fault::Kind::Trickle}, Calls::Service},
                                         Sweep{"NewcomerHuge", false, {Fault::Kind::Huge}, Calls::Service},
                                         Sweep{"NewcomerTrickleBundles", false, {Fault::Kind::Trickle}, Calls::Bundles},
                                         Sweep{"NewcomerHugeBundles", false, {Fault::Kind::Huge}, Calls::Bundles},
                                         Sweep{"ReturnTrickle", true, {Fault::Kind::Trickle}, Calls::Service},
                                         Sweep{"ReturnHuge", true, {Fault::Kind::Huge}, Calls::Service}),
                         [](const auto& sweep) { return sweep.param.name; });

}  // namespace
}  // namespace Nimbra::Testing
