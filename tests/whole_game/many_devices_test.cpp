#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <array>

#include "app/services.h"
#include "backends/local/local_services.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/time_zone/tracker.h"
#include "whole_game/sweep.h"

namespace Nimbra::Testing {
namespace {

using Cloud::Manager;

/// Where the player's documents are kept: in the embedded store, or in the stand-in of the cloud's.
enum class Store { Local, Cloud };

void PrintTo(Store store, std::ostream* out) { *out << (store == Store::Local ? "local" : "cloud"); }

constexpr char kStandIns[] = "tests/backends/servers/start.js";
/// How long a device, or the test, waits for the others at the most, in seconds.
constexpr int kPatience = 600;

std::unique_ptr<Installation> NewInstallation(Store store) {
    return store == Store::Local ? std::make_unique<Installation>() : std::make_unique<Installation>(kStandIns);
}

/// Holds the devices that come to it until the test lets them on, all at once. Made before they start.
class Gate {
public:
    Gate() {
        if (pipe(arrivals.data()) != 0 || pipe(openings.data()) != 0) throw std::runtime_error("A gate needs pipes");
    }
    Gate(const Gate&) = delete;
    ~Gate() {
        for (const int end : {arrivals[0], arrivals[1], openings[0], openings[1]}) close(end);
    }

    /// In a device: tells that it has come, and waits until the gate opens.
    void Pass() const {
        char mark = 1;
        if (write(arrivals[1], &mark, 1) != 1 || read(openings[0], &mark, 1) != 1)
            throw std::runtime_error("The gate is gone");
    }
    /// Waits until `count` devices have come, or until a device could have; false when they did not.
    bool AwaitArrivals(int count) const {
        for (int come = 0; come < count; ++come) {
            pollfd arrival{arrivals[0], POLLIN, 0};
            char mark = 0;
            if (poll(&arrival, 1, kPatience * 1000) != 1 || read(arrivals[0], &mark, 1) != 1) return false;
        }
        return true;
    }
    void Open(int count) const {
        const std::string marks(static_cast<size_t>(count), '\1');
        if (write(openings[1], marks.data(), marks.size()) != count) throw std::runtime_error("The gate is stuck");
    }

private:
    std::array<int, 2> arrivals{}, openings{};
};

/// Runs frames until the change that `act` starts reports that it was made; throws where it fails or never ends.
void Make(Drive::Driver& game, const std::string& what,
          const std::function<void(const Platform::Action& made, const Platform::Action& failed)>& act) {
    bool made = false, failed = false;
    act([&made] { made = true; }, [&failed] { failed = true; });
    if (!game.RunUntil([&] { return made || failed; }, kPatience) || failed) throw std::runtime_error(what + " failed");
}

void Trade(Drive::Driver& game, int hearts) {
    Make(game, fmt::format("the trade of {} hearts", hearts),
         [hearts](const auto& made, const auto& failed) { Manager::ConsumeHeartsForHourglass(hearts, made, failed); });
}

/// An episode of the behind stories, which the web service sells.
void Buy(Drive::Driver& game, int episode, int price) {
    Make(game, fmt::format("the purchase of episode {}", episode), [=](const auto& made, const auto& failed) {
        Manager::UnlockBehindStoryEpisode(episode, price, made, failed);
    });
}

void Rename(Drive::Driver& game, const std::string& name) {
    Make(game, "the rename to " + name, [&](const auto& made, const auto&) { Manager::SavePlayerName(name, made); });
}

void SetZone(Drive::Driver& game) {
    Make(game, "the time zone's change", [](const auto& made, const auto&) {
        Manager::SavePlayerTimeZone(TimeZone::Tracker::GetTimeZoneOffset(), made);
    });
}

/// The start of a player who has played before, up to the main menu with its popups answered.
void Start(Drive::Driver& game) {
    game.Include("steps/come-back.journey");
    for (game.Advance(2); game.CanTap("popup/okButton"); game.Advance(1)) game.Tap("popup/okButton");
}

/// What the store holds of the player's document.
std::string Stored(const std::string& user) {
    const auto document = App::Services::Local()->Data().documents.Get("User", user).value();
    const auto attribute = [&](const char* name) {
        return Platform::Cloud::Attribute(document, name).AsString().value_or("none");
    };
    return fmt::format("hourglasses {}, hearts {}, behind stories {}, name {}", attribute("Hourglass"),
                       attribute("LTH"), attribute("BEHINDSTORY"), attribute("Name"));
}

/// A player of this installation's first device, through the prologue and with these balances in the store; the id.
std::string NewPlayer(const Installation& installation, int hourglasses, int hearts) {
    const auto made = installation.Run(0, [=](Drive::Driver& game) {
        game.Include("steps/new-player.journey");
        game.Run(fmt::format("set doc User $user Hourglass {}\nset doc User $user LTH {}", hourglasses, hearts));
        game.Advance(2);
        return Manager::GetUserId();
    });
    if (!made.returned) throw std::runtime_error("The new player was not made: " + made.text);
    return made.text;
}

/// What the store holds once the devices are done, as the next start of the first finds it.
std::string StoredAtTheEnd(const Installation& installation, const std::string& user) {
    const auto read = installation.Run(60, [&](Drive::Driver&) { return Stored(user); });
    return read.returned ? read.text : "unread: " + read.text;
}

std::string BehindStories(int bought) {
    return std::string(static_cast<size_t>(bought), '1') + std::string(static_cast<size_t>(8 - bought), '0');
}

class ManyDevices : public testing::TestWithParam<std::tuple<Store, int>> {};

// Devices of one player, each a game in a process of its own, start at once; then each trades its share of the
// hearts in two trades, buys an episode of its own, renames the player and sets the time zone, each of these at once:
// every change is kept.
TEST_P(ManyDevices, KeepEveryChangeOfEachDevice) {
    const auto [store, devices] = GetParam();
    constexpr int kShare = 100'000, kPrice = 5, kHourglasses = 28;
    const auto installation = NewInstallation(store);
    const std::string user = NewPlayer(*installation, kHourglasses, kShare * devices);
    for (int device = 1; device < devices; ++device) installation->AddDevice(device);

    const std::vector<std::function<void(Drive::Driver&, int device)>> steps{
        [](Drive::Driver& game, int) { Start(game); },
        [](Drive::Driver& game, int) { Trade(game, kShare / 2); },
        [](Drive::Driver& game, int) { Trade(game, kShare / 2); },
        [](Drive::Driver& game, int device) { Buy(game, device, kPrice); },
        [](Drive::Driver& game, int device) { Rename(game, fmt::format("Device {}", device)); },
        [](Drive::Driver& game, int) { SetZone(game); },
    };
    const std::vector<Gate> gates(steps.size());
    std::vector<Installation::Running> running;
    for (int device = 0; device < devices; ++device) {
        running.push_back(installation->Start(10, device, [&, device](Drive::Driver& game) {
            size_t step = 0;
            try {
                for (; step < steps.size(); ++step) {
                    gates[step].Pass();
                    steps[step](game, device);
                }
            } catch (...) {
                // The others go on without this one.
                while (++step < steps.size()) gates[step].Pass();
                throw;
            }
            game.Advance(2);
            return std::string("done");
        }));
    }
    for (const Gate& gate : gates) {
        EXPECT_TRUE(gate.AwaitArrivals(devices));
        gate.Open(devices);
    }
    for (auto& device : running) EXPECT_EQ(device.Wait().text, "done");
    const int hourglasses = kHourglasses + devices * (kShare / 100 - kPrice);
    EXPECT_THAT(StoredAtTheEnd(*installation, user),
                testing::MatchesRegex(fmt::format("hourglasses {}, hearts 0, behind stories {}, name Device .",
                                                  hourglasses, BehindStories(devices))));
}

INSTANTIATE_TEST_SUITE_P(, ManyDevices,
                         testing::Combine(testing::Values(Store::Local, Store::Cloud), testing::Values(2, 4, 8)),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param) == Store::Local ? "Local" : "Cloud",
                                                std::get<1>(info.param));
                         });

class TwoDevices : public testing::TestWithParam<Store> {};

// One device trades again and again while another only starts, four times: the starts undo no trade.
TEST_P(TwoDevices, AStartLeavesTheTradesOfAnotherDevice) {
    constexpr int kHearts = 1'000'000;
    const auto installation = NewInstallation(GetParam());
    const std::string user = NewPlayer(*installation, 0, kHearts);
    installation->AddDevice(1);
    const Gate trading;
    std::array<int, 2> stop{};
    ASSERT_EQ(pipe(stop.data()), 0);
    auto trader = installation->Start(10, 0, [&](Drive::Driver& game) {
        Start(game);
        trading.Pass();
        int trades = 0;
        for (pollfd stopped{stop[0], POLLIN, 0}; poll(&stopped, 1, 0) == 0; ++trades) Trade(game, 100);
        game.Advance(2);
        return std::to_string(trades);
    });
    ASSERT_TRUE(trading.AwaitArrivals(1));
    trading.Open(1);
    for (int start = 0; start < 4; ++start) {
        const auto started = installation
                                 ->Start(10 + start, 1,
                                         [](Drive::Driver& game) {
                                             Start(game);
                                             return std::string("started");
                                         })
                                 .Wait();
        EXPECT_EQ(started.text, "started");
    }
    ASSERT_EQ(write(stop[1], "", 1), 1);
    const auto traded = trader.Wait();
    for (const int end : stop) close(end);
    const int trades = Platform::Text::ParseInt(traded.text).value_or(-1);
    ASSERT_GT(trades, 0) << traded.text;
    EXPECT_THAT(StoredAtTheEnd(*installation, user),
                testing::StartsWith(fmt::format("hourglasses {}, hearts {},", trades, kHearts - 100 * trades)));
}

// A device whose copy is older than another device's trade and purchase renames the player: the hourglasses, the
// hearts and the episode stay as the other device left them.
TEST_P(TwoDevices, ARenameOverAnOlderCopyKeepsWhatAnotherDeviceDid) {
    const auto installation = NewInstallation(GetParam());
    const std::string user = NewPlayer(*installation, 30, 500);
    installation->AddDevice(1);
    const Gate renaming;
    auto renamer = installation->Start(10, 0, [&](Drive::Driver& game) {
        Start(game);
        renaming.Pass();
        Rename(game, "Later");
        game.Advance(2);
        const auto& copy = *Manager::Player->User;
        return fmt::format("shows hourglasses {}, hearts {}", copy.Hourglass, copy.LTH);
    });
    ASSERT_TRUE(renaming.AwaitArrivals(1));
    const auto other = installation
                           ->Start(11, 1,
                                   [](Drive::Driver& game) {
                                       Start(game);
                                       Trade(game, 500);
                                       Buy(game, 2, 3);
                                       return std::string("done");
                                   })
                           .Wait();
    EXPECT_EQ(other.text, "done");
    renaming.Open(1);
    EXPECT_EQ(renamer.Wait().text, "shows hourglasses 32, hearts 0");
    EXPECT_EQ(StoredAtTheEnd(*installation, user), "hourglasses 32, hearts 0, behind stories 00100000, name Later");
}

INSTANTIATE_TEST_SUITE_P(, TwoDevices, testing::Values(Store::Local, Store::Cloud),
                         [](const auto& info) { return info.param == Store::Local ? "Local" : "Cloud"; });

}  // namespace
}  // namespace Nimbra::Testing
