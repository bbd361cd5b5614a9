/*
 * Sets hearts, guests and cleared endings on the fixture's player and compares the route codes,
 * scripts and flags that the rules derive from them. Tables of cases sit on both sides of a limit,
 * so a changed threshold shows up as one failing row. The fixture takes back only the current
 * player. Tests that switch on the extra, testing, April Fools or Valentine state therefore switch
 * it off again at their end, or later tests would inherit it.
 */
#include "game_flow/control/route.h"

#include <gmock/gmock.h>

#include "foundation/chatroom_list/partyroom.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/special.h"
#include "game_flow/control/valentine_special.h"
#include "game_flow/signed_in.h"

namespace Nimbra::Control {
namespace {

using Cloud::Save::Heart;
using Routes = SignedIn;

// One row of a checkpoint table: the hearts at the checkpoint and the route that must come out. An
// expected "same" means that the current route is kept, since that is the default for current.
struct Decision {
    const char* checkpoint;
    Heart heart;
    const char* expected;
    const char* current = "same";
};

void Check(const std::vector<Decision>& decisions) {
    for (const auto& [checkpoint, heart, expected, current] : decisions) {
        EXPECT_EQ(Route::GetRouteFromCheckPoint(checkpoint, current, heart), expected)
            << checkpoint << " " << heart.ToString();
    }
}

// Too few hearts end in the bad route: 54 each for Drav and Pellaro gives "c1b", while 60 for
// Pellaro gives "y". At common2 Corvin's 151 beats Torvane's 1060, but 150 does not; at 80 each
// the tie goes to "s".
TEST_F(Routes, CommonCheckpointsPickTheFavouriteOrTheBadRoute) {
    Check({{"common1", {.Drav = 10, .Pellaro = 60, .Mirelka = 60}, "y"},
           {"common1", {.Drav = 60, .Pellaro = 10, .Mirelka = 60}, "j"},
           {"common1", {.Drav = 50, .DravBad = 5}, "g"},
           {"common1", {.Drav = 54, .Pellaro = 54}, "c1b"},
           {"common2", {.Torvane = 1060, .Corvin = 151}, "s"},
           {"common2", {.Torvane = 1060, .Corvin = 150}, "h"},
           {"common2", {.Torvane = 80, .Corvin = 80}, "s"},
           {"common2", {.Torvane = 70, .Corvin = 70}, "c2b"},
           {"common3", {.Unknown = 70, .Tolvek = 70}, "c3b"},
           {"common3", {.Unknown = 90, .Tolvek = 75}, "v"}});
    // Under this setting the tie at 70, which gave "c3b" above, leads to "u". The minimum still
    // holds, as 64 falls back to "c3b".
    player->User->AsSorel = true;
    Check({{"common3", {.Unknown = 70, .Tolvek = 70}, "u"}, {"common3", {.Unknown = 64}, "c3b"}});
}

// Bad hearts are weighed before good ones: 25 of them give "yb" even beside 500 good hearts. Below
// that limit too few good hearts lead to the "_rp" ending, so 111 gives "yb_rp" and 112 keeps the
// route.
TEST_F(Routes, CharacterCheckpointsLeadToBadEndingsAtTheirLimits) {
    Check({{"yb", {.Pellaro = 500, .PellaroBad = 25}, "yb"},
           {"yb", {.Pellaro = 111, .PellaroBad = 24}, "yb_rp"},
           {"yb", {.Pellaro = 112, .PellaroBad = 24}, "same"},
           {"yb2", {}, "same"},
           {"yb3", {.Pellaro = 180}, "yb2_rp"},
           {"yb2_rp", {.PellaroBad = 99}, "same"},
           {"gb2", {.DravBad = 55}, "gb2"},
           {"jb3", {.MirelkaBad = 60}, "jb3"},
           {"sb", {.Corvin = 150}, "sb_rp"},
           {"hb3", {.Torvane = 221}, "same"},
           {"vb2", {.Tolvek = 299}, "vb2_rp"},
           {"vb3", {}, "same"},
           {"ub3", {.Unknown = 449}, "ub2_rp"}});
}

// The second spc checkpoint also looks at the current route: 99 for Drav moves "spcd" to "spcb",
// while "spcg" stays at 2 for Unknown and becomes "spcu" at 3. For spf, 15 bad hearts outweigh the
// 30 good ones that would otherwise earn "spfge". The later stories go by Trigger, which must suit
// the checkpoint: "ab3" works at "ab2" and does nothing at "ane".
TEST_F(Routes, SpecialStoriesHaveRulesOfTheirOwn) {
    Check({{"spc_checkpoint", {.Drav = 20, .Pellaro = 90}, "spcg"},
           {"spc_checkpoint", {.Mirelka = 14}, "spcd"},
           {"spc_checkpoint2", {.Unknown = 2}, "spcg", "spcg"},
           {"spc_checkpoint2", {.Unknown = 3}, "spcu", "spcg"},
           {"spc_checkpoint2", {.Drav = 99}, "spcb", "spcd"},
           {"spf_checkpoint", {.Drav = 30, .DravBad = 15}, "spfbe"},
           {"spf_checkpoint", {.Drav = 29}, "spfne"},
           {"spf_checkpoint", {.Drav = 30}, "spfge"},
           {"ab", {.Ivrel = 99}, "sa1rb"},
           {"ab", {.IvrelBad = 51}, "sa1b"},
           {"sa3sb", {.CorvinBad = 99}, "same"},
           {"sa3sb", {.Trigger = "sa3sb"}, "sa3sb"},
           {"ab2", {.Trigger = "ab3"}, "sa3b"},
           {"ane", {.Trigger = "ab3"}, "same"}});
}

TEST_F(Routes, OnlyAKnownCheckpointIsPassed) {
    const auto room = std::make_shared<ChatroomList::Chatroom>();
    const auto record = std::make_shared<Cloud::Save::Script>();
    // An unknown code must leave both the record and the route alone, so that the same record can
    // still pass a real checkpoint below.
    room->RouteCheckpoint = "xyz";
    Route::SetRouteFromCheckpoint(*player, room, record);
    EXPECT_FALSE(record->HasPassedCheckpoint);
    EXPECT_EQ(player->CurrentSaveState->Route, "c1");

    room->RouteCheckpoint = "common1";
    Route::SetRouteFromCheckpoint(*player, room, record);
    EXPECT_TRUE(record->HasPassedCheckpoint);
    // The player has earned no hearts, hence the bad route.
    EXPECT_EQ(player->CurrentSaveState->Route, "c1b");
}

// The number of guests needed depends on the route: ten for "y" in either case of the letter, 17
// for "v" and at most 16 for "u". An unknown route never gets the good script here, even with 30
// guests.
TEST_F(Routes, TheGoodEndingNeedsEnoughGuests) {
    const auto good = std::make_shared<Archive::Script>("good", "good");
    const ChatroomList::Partyroom party("1", "12:00", "12:00", nullptr, good);
    const std::tuple<const char*, int, bool> cases[]{{"Y", 10, true}, {"y", 9, false}, {"v", 16, false},
                                                     {"v", 17, true}, {"u", 16, true}, {"x", 30, false}};
    for (const auto& [route, guests, isGood] : cases) {
        const auto email = std::make_shared<Cloud::Save::Email>();
        email->CanGoToParty = true;
        // Guests are counted by letter, so the same letter repeated is enough.
        player->Emails.assign(guests, email);
        SetRoute(route);
        EXPECT_EQ(Route::DetermineRouteEndingScript(*player, party) == good, isGood) << route << guests;
    }
}

// BRC holds groups of flags separated by slashes. The first covers the common routes, where "010"
// makes "c2" answer "b" and "c1" nothing. The group "00110" belongs to "y" and gives it a count of
// two bad endings.
TEST_F(Routes, ReplayFollowsTheClearedEndings) {
    player->User->RC = "0000100";
    player->User->NRC = "0000000";
    player->User->BRC = "010/00000/00001/00000/00110/10100";
    EXPECT_EQ(Route::GetLastClearRouteSyntax("y"), "b3");
    EXPECT_EQ(Route::GetLastClearRouteSyntax("g"), "b2_rp");
    EXPECT_EQ(Route::GetLastClearRouteSyntax("j"), "");
    EXPECT_EQ(Route::GetLastClearRouteSyntax("c2"), "b");
    EXPECT_EQ(Route::GetLastClearRouteSyntax("c1"), "");
    EXPECT_EQ(Route::GetBadRouteClearCount("y"), 2);
    EXPECT_FALSE(Route::IsPartipationRoute("v"));
    EXPECT_FALSE(Route::IsPartipationRoute("unheard of"));

    // The seven flags for "j" fit its RC flag 1, its NRC flag 0 and its BRC group 10100, put
    // together in that order.
    for (const auto& [code, cleared] : {std::pair{"j", "1010100"}, {"c2", "0000000"}, {"v", "0000000"}}) {
        Extra::SetClearedRoutes(code);
        EXPECT_EQ(Extra::ClearedRoutes, cleared) << code;
    }
    Route::RefreshChristmasClearRouteList("00100100");
    EXPECT_THAT(player->ChristmasClearRoutes, testing::ElementsAre("spcb", "spcv", "spcr", "spcs"));
}

// Both kinds of code can begin with "s", so a test of the first letter alone would take "sb" for
// the after story.
TEST_F(Routes, TheAfterStoryIsNotMistakenForCorvinsRoute) {
    for (const auto& [route, isAfterStory] :
         {std::pair{"sa", true}, {"sa1b", true}, {"aa1", true}, {"s", false}, {"sb", false}, {"c1", false}}) {
        SetRoute(route);
        EXPECT_EQ(Special::IsPlayingIvrelRoute(), isAfterStory) << route;
    }
}

TEST_F(Routes, OnlyTheListedCodesAreSpecialStories) {
    for (const auto& [route, isSpecial] :
         {std::pair{"spch", true}, {"spfne", true}, {"sa4sb", true}, {"spcv", false}, {"spcr", false}, {"c1", false}}) {
        SetRoute(route);
        EXPECT_EQ(Special::CheckSpecialRoute(), isSpecial) << route;
    }
    // Without a save state the answer is no, rather than a crash. This comes last because SetRoute
    // writes through that pointer.
    player->CurrentSaveState = nullptr;
    EXPECT_FALSE(Special::CheckSpecialRoute());
}

// The first row meets every condition and the next three each take one away. The last three change
// only the route: the two special ones refuse the look and "y" allows it.
TEST_F(Routes, TheAprilFoolsLookNeedsTheDayTheSwitchASignInAndAnOrdinaryRoute) {
    GamePlay::AprilFoolsDay = true;
    GamePlay::StoreAprilFoolsTheme(true);
    const struct {
        bool signedIn, day, theme;
        const char* route;
        bool applies;
    } cases[] = {{true, true, true, "c1", true},     {false, true, true, "c1", false},
                 {true, false, true, "c1", false},   {true, true, false, "c1", false},
                 {true, true, true, "spfne", false}, {true, true, true, "spch", false},
                 {true, true, true, "y", true}};
    for (const auto& [signedIn, day, theme, route, applies] : cases) {
        Cloud::Manager::SetIsLoggedIn(signedIn);
        GamePlay::AprilFoolsDay = day;
        GamePlay::StoreAprilFoolsTheme(theme);
        SetRoute(route);
        EXPECT_EQ(GamePlay::CanApplyAprilFoolsTheme(), applies) << signedIn << day << theme << " " << route;
    }
    GamePlay::AprilFoolsDay = false;
    GamePlay::StoreAprilFoolsTheme(false);
    Cloud::Manager::SetIsLoggedIn(false);
}

TEST_F(Routes, ReplayStateLeadsBackAndKnowsTheChosenEndings) {
    Extra::ExtraMode = true;
    // The mode alone does not count as being in the extras; a route has to be selected as well.
    EXPECT_FALSE(Extra::IsInExtra());
    for (const auto& [route, scene] : {std::pair{"pas", "ChatHistory"}, {"yb2", "ExtraChatroomList"}}) {
        Extra::SelectRoute = route;
        EXPECT_EQ(Extra::GetPreviousExtraScene(true), scene) << route;
        EXPECT_EQ(Extra::GetPreviousExtraScene(false), "ExtraCallHistory") << route;
    }
    EXPECT_TRUE(Extra::IsInExtra());

    player->User->RC = "0001000";
    player->User->NRC = "0000000";
    player->User->BRC = "000/00000/00000/00000/10100";
    Extra::SetClearedRoutes("y");
    EXPECT_EQ(Extra::ClearedRoutes, "1010100");
    // With the fifth group missing there is nothing to read for "y", and the flags come out as
    // zeros even though its RC flag is set.
    player->User->BRC = "000/00000/00000/00000";
    Extra::SetClearedRoutes("y");
    EXPECT_EQ(Extra::ClearedRoutes, "0000000");
    // Testing mode overrides the stored record and shows every ending as cleared.
    GamePlay::InTestingMode = true;
    Extra::SetClearedRoutes("c2");
    EXPECT_EQ(Extra::ClearedRoutes, "1111111");
    GamePlay::InTestingMode = false;
    Extra::SetOffExtraMode();
}

// Three "sb" hearts decide the ending although five "s" hearts outnumber them; two are not enough.
TEST(ValentineStory, ThreeDarkHeartsLeadToTheDarkEnding) {
    for (const auto& [dark, ending] : {std::pair{3, "vdsaed"}, {2, "vdsaew"}}) {
        // Has to start the counts afresh. Otherwise the second round would hold 3 + 2 dark hearts
        // and reach the dark ending too.
        ValentineSpecial::SetValentine(true);
        for (int heart = 0; heart < dark; ++heart) ValentineSpecial::AddHeart("sb");
        for (int heart = 0; heart < 5; ++heart) ValentineSpecial::AddHeart("s");
        ValentineSpecial::AddHeart("y");
        EXPECT_EQ(ValentineSpecial::EndingBranch(), ending) << dark;
    }
    ValentineSpecial::SetValentine(false);
}

}  // namespace
}  // namespace Nimbra::Control
