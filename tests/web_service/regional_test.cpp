/*
 * Checks what the regional edition does differently around login, events, binding an email, its
 * publisher kit, ratings and launch counting. The fixture picks the edition, and the tests then
 * either call the web and publisher classes directly or drive the game's screens by script.
 * Several tests depend on the order of their steps, because popups, start counts and the
 * remembered connection carry over from one step to the next.
 */
#include "platform/clock.h"
#include "platform/settings.h"
#include "web_service/client/qryptor.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/edition/tellwick_analytics.h"
#include "web_service/web_test.h"

namespace Nimbra::WebService {
namespace {

class Regional : public WebTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the edition is already chosen
    // there.
    Regional() { options.edition = "regional"; }
};

// The form is decoded before the semicolons are counted, since a form body may hold them escaped.
// Decrypt takes the whole field, vector included, and must give back the typed password.
TEST_F(Regional, APasswordGoesOutWithExactlyOneVector) {
    Run(Web().PostLogin("a@x", "secret", "zh-TW"));
    const auto password = Platform::Http::DecodeForm(server->Bodies("/login").back()).at(1).second;
    EXPECT_EQ(std::ranges::count(password, ';'), 1);
    EXPECT_EQ(Qrypt::Qryptor().Decrypt(password), "secret");
}

// Three of the replies carry a session id, yet none may leave an automatic login behind. The popup
// of a case is tapped away before the next reply; the update notice is merely looked for, and so
// comes last.
TEST_F(Regional, ARefusedLoginStoresNoSession) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"code":1,"banned":1,"session_id":"s"})", "tap popup/okButton"},
        {R"({"code":-2,"session_id":"s"})", "tap popup/okButton"},
        {"<html>", "tap popup/okButton"},
        {R"({"code":1,"update":1,"session_id":"s"})", "expect updateNotice"},
    };
    for (const auto& [reply, notice] : cases) {
        Web().LoginContinue("a@x", reply);
        EXPECT_FALSE(SessionArbiter::HasAutoLogin()) << reply;
        Game().Run(notice);
    }
}

TEST_F(Regional, TheEventCheckDropsThePriceTable) {
    server->Answer("/info/event/runtime-event-checker",
                   R"({"event_list":[],"notice_popup":"n","hourglass_table":"t"})");
    Event::EventAnnouncement heard;
    Run(Web().IngameActiveEventChecker([&](const Event::EventAnnouncement& announcement) { heard = announcement; }));
    EXPECT_EQ(heard.NoticePopup, "n");
    EXPECT_EQ(heard.HourglassTable, "");
}

// Run ends while the popup is still open, and the failure action waits for its OK button, the one
// way out as there is no cancel button.
TEST_F(Regional, ARefusedBindingWaitsForThePlayer) {
    server->Answer("/account/email/update", R"({"code":0})");
    bool failed = false;
    Run(Web().PostEmailUpdate("u1", "a@x", {}, [&] { failed = true; }));
    EXPECT_FALSE(failed);
    Game().Run("expect no popup/cancelButton\ntap popup/okButton\nadvance 1s");
    EXPECT_TRUE(failed);
}

TEST_F(Regional, AKitThatDoesNotStartCanBeTriedAgain) {
    // The kit cannot start while this setting is empty. It is put back before the retry is tapped,
    // so that the second try succeeds.
    const auto secret = std::exchange(Platform::Settings::Current().PublisherAppSecret, "");
    Platform::Scenes::Load("Login");
    Game().Run("wait retryPopup");
    Platform::Settings::Current().PublisherAppSecret = secret;
    Game().Run(
        "tap retryPopup/okButton\nwait kitLogin\noffline\ntap continueButton\nadvance 1s\nexpect kitLogin\nexpect no "
        "retryPopup");
    EXPECT_TRUE(server->Bodies("/login").empty());
}

TEST_F(Regional, TheTenthStartAsksForARating) {
    for (int start = 1; start < 10; ++start) PublisherManager::Current().SplashFirstInit();
    EXPECT_FALSE(Game().Shows("selectPopup"));
    PublisherManager::Current().SplashFirstInit();
    Game().Run("tap \"前往評分\"\nexpect url \"tellwick\"\nwait no selectPopup");
    for (int start = 0; start < 10; ++start) PublisherManager::Current().SplashFirstInit();
    EXPECT_FALSE(Game().Shows("selectPopup"));
}

// Remembering the connection again in every round restarts the count, so the hours do not add up:
// the second round is 30 hours, not 50. With nothing remembered yet, the launch is not
// consecutive.
TEST_F(Regional, ALaunchIsConsecutiveOnTheSecondDayOnly) {
    using Analytics::TellwickAnalytics;
    EXPECT_FALSE(TellwickAnalytics::IsConsecutiveLaunched());
    for (const auto& [hours, consecutive] : {std::pair{20, false}, {30, true}, {50, false}}) {
        TellwickAnalytics::RememberConnection();
        Platform::Clock::Advance(Platform::TimeSpan::FromHours(hours));
        EXPECT_EQ(TellwickAnalytics::IsConsecutiveLaunched(), consecutive) << hours;
    }
}

}  // namespace
}  // namespace Nimbra::WebService
