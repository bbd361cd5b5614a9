/*
 * Sends the client's information, ban and subscription requests to a scripted server, then judges
 * chat histories without one. The request tests follow one path: script an answer, let Run carry
 * the request through, then compare the callback's result with the bodies the server received.
 * Notes gathered through Note are emptied by TakeCalls, so a later check in the same test starts
 * from nothing. The BanReview tests need no fixture, as they pass hand-made save data straight to
 * AntibanArbiter.
 */
#include "platform/clock.h"
#include "web_service/client/antiban_arbiter.h"
#include "web_service/client/apple_notification_arbiter.h"
#include "web_service/client/info_manager.h"
#include "web_service/client/server_information_helper.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/web_test.h"

namespace Nimbra::WebService {
namespace {

using Cloud::Save::SaveState;
using Information = WebTest;
using Timestamps = AntibanArbiter::Timestamps;

// A reply without utc_now is asked for four times, after which the callback gets the device's own
// UTC time. Once a reply has held the time, later calls count on from it: 1000.5 and ten seconds
// give about 1010.5 with no new request, so the total stays at 4 + 1 = 5.
TEST_F(Information, ServerTimeIsAskedForUntilAReplyHoldsIt) {
    double time = 0;
    const auto ask = [&] { Run(ServerInformationHelper::GetServerTime([&](double now) { time = now; })); };
    server->Answer("/info/time", "{}");
    ask();
    EXPECT_THAT(server->Bodies("/info/time"), SizeIs(4));
    EXPECT_NEAR(time, Platform::Clock::UtcNow().ToUnixSeconds(), 2);

    server->Answer("/info/time", R"({"utc_now":1000.5})");
    ask();
    EXPECT_EQ(time, 1000.5);
    Game().Advance(10);
    ask();
    EXPECT_NEAR(time, 1010.5, 0.5);
    EXPECT_THAT(server->Bodies("/info/time"), SizeIs(5));
}

// The count may come as text or as a number and must fit 64 unsigned bits, whose largest value is
// the first case. A sign, a trailing letter or a missing count runs the failure action instead.
TEST_F(Information, ADonationCountMustBeANumber) {
    for (const char* reply :
         {R"({"count":"18446744073709551615"})", R"({"count":7})", R"({"count":-1})", R"({"count":"7x"})", "{}"}) {
        server->Answer("/info/donation/get_count", reply);
        Run(InfoManager::GetDonationCurrentCount(
            "tree", [this](uint64_t count) { Note(std::to_string(count))(); }, Note("failed")));
    }
    EXPECT_THAT(TakeCalls(), ElementsAre("18446744073709551615", "7", "failed", "failed", "failed"));
    EXPECT_EQ(server->Bodies("/info/donation/get_count")[0], "donation_name=tree");
}

TEST_F(Information, AFailedUnbanEndsInAPopupAfterFourRequests) {
    const auto saveState = std::make_shared<SaveState>();
    // The times are out of order on purpose: the 30 expected in the request shows that the last
    // element is not simply taken.
    saveState->ChatroomTimestamps = std::make_shared<std::vector<int>>(std::vector{30, 10, 20});
    Run(InfoManager::UnbanAccount("u1", saveState));
    ASSERT_THAT(server->Bodies("/account/unban"), SizeIs(4));
    EXPECT_EQ(server->Bodies("/account/unban")[0], "user_id=u1&last_timestamp=30&enabled_compensation=1");
    EXPECT_TRUE(ShowsText("general.error_network"));
    EXPECT_FALSE(ShowsText("loading.banned_accounts"));

    SessionArbiter::Email = "a";
    SessionArbiter::SessionId = "s";
    // The first request fails and the second succeeds, so the body at index 1 is that of the
    // repeat, which must still carry every field. The action runs once for the two requests.
    server->Answer("/account/ban", {Server::Down(), Server::Ok(R"({"code":1})")});
    Run(InfoManager::BanAccount(Note("banned")));
    EXPECT_THAT(TakeCalls(), ElementsAre("banned"));
    EXPECT_EQ(server->Bodies("/account/ban").at(1), "email=a&session_id=s&lang=en-US&device_os=android&version=1.0.0");

    // An empty device token sends nothing, which leaves one body for the two calls.
    Run(AppleNotificationArbiter::Subscribe("u1", ""));
    Run(AppleNotificationArbiter::Subscribe("u1", "t"));
    EXPECT_THAT(server->Bodies("/ios-notification/subscribe"), ElementsAre("user_id=u1&device_token=t"));
}

// The span from the first to the last of the three decides: 3099 - 1000 = 2099 is too close, 2100
// is not. A first time of 0 passes despite a span of 250. Timed rooms, written as time:room, take
// precedence over plain times, so 9000 outweighs 3099. A room that occurs twice makes the list
// corrupt, even where the span alone would be too close.
TEST(BanReview, JudgesTheTimesOfTheLastThreeChats) {
    const struct {
        std::vector<int> times;
        std::vector<std::string> timedRooms;
        Timestamps verdict;
    } cases[] = {
        {{1000, 2000, 3099}, {}, Timestamps::TooClose},
        {{1000, 2000, 3100}, {}, Timestamps::Plausible},
        {{0, 200, 250}, {}, Timestamps::Plausible},
        {{1000, 2000, 3099}, {"1000:a_1", "2000:a_2", "9000:a_3"}, Timestamps::Plausible},
        {{}, {"1000:a_1", "1100:a_2", "1200:a_3"}, Timestamps::TooClose},
        {{}, {"1000:a_1", "1100:a_2", "1200:a_1"}, Timestamps::Corrupt},
    };
    for (const auto& [times, timedRooms, verdict] : cases) {
        SaveState saveState;
        saveState.ChatroomTimestamps = std::make_shared<std::vector<int>>(times);
        saveState.CTS = std::make_shared<std::vector<std::string>>(timedRooms);
        EXPECT_EQ(AntibanArbiter::JudgeTimestamps(saveState), verdict)
            << testing::PrintToString(std::pair(times, timedRooms));
    }
}

// The results agree with leaving out the forfeited records and judging the last three that remain.
// ".f." leaves two, too few to suspect; "P..f." leaves "P...", whose last three hold neither a
// prologue nor a checkpoint. In "P..c." the checkpoint is among them and clears the player.
TEST(BanReview, APrologueOrCheckpointExplainsQuickChats) {
    // P: the prologue; c: a passed checkpoint; f: one in a missed room.
    for (const auto& [pattern, suspect] : std::map<std::string, bool>{{"", false},
                                                                      {"...", true},
                                                                      {"P..", false},
                                                                      {".f.", false},
                                                                      {"P....", true},
                                                                      {"P..f.", true},
                                                                      {"P..c.", false}}) {
        std::vector<std::shared_ptr<Cloud::Save::Script>> records;
        for (const char kind : pattern) {
            records.push_back(std::make_shared<Cloud::Save::Script>(
                Cloud::Save::Script{.Name = std::string(1, kind),
                                    .Forfeited = kind == 'f',
                                    .HasPassedCheckpoint = kind == 'c' || kind == 'f'}));
        }
        EXPECT_EQ(AntibanArbiter::RecordsAreSuspect(records), suspect) << pattern;
    }
}

}  // namespace
}  // namespace Nimbra::WebService
