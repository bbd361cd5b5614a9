/*
 * Runs sign-ins against documents and accounts seeded in the local stores, and checks what they
 * leave in the store, in the player and on the screen. The time zone is followed from the stored
 * user through the sign-in to the screen that asks for it. Faults and seeds have to be in place
 * before the step that meets them.
 */
#include "app/services.h"
#include "backends/local/web/service.h"
#include "foundation/control/level.h"
#include "played_game.h"

namespace Nimbra::Cloud {
namespace {

using Platform::Cloud::Value;
using SigningIn = Testing::PlayedGame;

TEST_F(SigningIn, ZoneFollowsTheDeviceAtMostOnceAnHour) {
    // The device is in UTC.
    const struct {
        const char *zone, *otherZone;
        // One second is added when the edit time is seeded. 3600 thus lies 3601 seconds back, and
        // 3590 stays below the hour even after the four seconds that the game runs.
        int secondsSinceChange;
        // Going back to the other zone, from "9" to "0", swaps the two and keeps the call history.
        // A zone that is neither of them replaces the older one and clears the history.
        const char *newZone, *newOtherZone;
        bool clearsHistory, signsIn;
    } cases[]{
        {"", "", 0, "", "", false, true},           {"9", "0", 0, "0", "9", false, true},
        {"9", "", 0, "00:00:00", "9", true, true},  {"9", "-5", 3600, "00:00:00", "9", true, true},
        {"9", "-5", 3590, "9", "-5", false, false},
    };
    CreateAccount();
    for (const auto& change : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", change.zone, change.otherZone, change.secondsSinceChange));
        SeedUser({{"TZ", change.zone},
                  {"TZ2", change.otherZone},
                  {"TZ_Edited", Platform::Clock::UtcNow().AddSeconds(-change.secondsSinceChange - 1).ToString()}});
        Stores().documents.Put("SaveState", userId + "_3",
                               {{"S_ID", userId + "_3"}, {"Index", 3}, {"CTS", Value::List({"100:c11_1"})}});
        StartSignIn();
        Game().Advance(4);

        EXPECT_EQ(signedIn, change.signsIn);
        EXPECT_EQ(Stored("User", userId, "TZ"), Value(change.newZone));
        EXPECT_EQ(Stored("User", userId, "TZ2"), Value(change.newOtherZone));
        EXPECT_EQ(Stored("SaveState", userId + "_3", "CTS").Items().empty(), change.clearsHistory);
        EXPECT_FALSE(OverlayShows());
    }
    // The refused change is the last case, because its popup is answered only here, after the
    // loop.
    Answer("popup.recently_timezone_change");
}

TEST_F(SigningIn, UserIdThatIsNoPlainNameFailsTheLogin) {
    CreateAccount();
    auto& accounts = App::Services::Local()->WebService()->accounts;
    userId = "../escape";
    accounts.Save({.id = userId});
    // The account exists and is signed in, so what fails the login is the form of the id.
    accounts.MarkSignedIn(userId, "session");
    StartSignIn();
    Answer("register.error");
    Game().Run("wait scene Login");
    EXPECT_FALSE(Manager::Player);
}

TEST_F(SigningIn, OneCallScriptDoesNotLendItsRecordToTheNext) {
    SignIn();
    Stores().documents.Put("LifeTimePhone", userId + "_c11r",
                           {{"SID", userId + "_c11r"}, {"Sections", Value::StringSet({"1_2_y"})}});
    // The second script has no stored record, so its load must replace the one section of the
    // first with none.
    for (const auto& [script, sections] : {std::pair{"c11r", 1u}, {"c12r", 0u}}) {
        const std::string name = script;
        Await([&](const auto& done) {
            Player().LoadRemoteLifeTimePhoneAsync(userId, name, "", [done](const auto&) { done(); });
        });
        EXPECT_EQ(Player().LTCallHistory->Sections.size(), sections);
    }
}

TEST_F(SigningIn, TimeZoneScreenAsksOnlyANewPlayer) {
    SeedUser({{"TZ", ""}});
    SignIn();
    Control::Level::LoadScene("TimeZone");
    // The fault is set before the tap, so that the first save of the zone fails and the popup's
    // retry stores it.
    Game().Run("wait \"00:00:00 (Coordinated Universal Time)\"\nfail documents drop 1\ntap saveButton");
    Answer("general.error_network");
    Game().Run("wait no TimeZone");
    EXPECT_EQ(Stored("User", userId, "TZ"), Value("00:00:00"));

    Control::Level::LoadScene("TimeZone");
    // With a zone stored, the scene closes by itself.
    Game().Run("advance 1s\nexpect no TimeZone");
}

}  // namespace
}  // namespace Nimbra::Cloud
