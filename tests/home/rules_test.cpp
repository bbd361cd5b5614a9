/*
 * Checks rules that need no running game: the order of the profile row, the members shown for a
 * room, the ship's draws, rewards and message keys, and the turn of the donation effect. Most
 * tests walk a table of inputs and expected results, so a new case is a new row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/chatroom_list/chatroom.h"
#include "home/donation/donation_lerp_effector.h"
#include "home/main_menu/profile/base_profile.h"
#include "home/space_ship/rules.h"
#include "platform/random.h"

namespace Nimbra {
namespace {

namespace Rules = MainMenu::SpaceShipRules;
namespace Text = Platform::Text;
using MainMenu::Indemnification;

TEST(ProfileRow, PlacesThePlayerAndTheGaps) {
    // Up to six members stand before the player, padded to five cells. Beyond six the row has ten
    // cells with the player sixth: seven members with a gap give abcd, a gap, P, efg and a filler.
    // Members that do not fit are dropped, so twelve show as eight with the gap and nine without.
    const std::tuple<int, bool, const char*> cases[]{
        {0, true, "-----P"},      {5, true, "abcdeP"},      {6, true, "abcdefP"},     {7, true, "abcd-Pefg-"},
        {8, false, "abcdePfgh-"}, {12, true, "abcd-Pefgh"}, {12, false, "abcdePfghi"}};
    for (const auto& [count, keepsGap, expected] : cases) {
        std::vector<std::string> members;
        // Each member is a single letter, a for the first, so that the joined row can be read cell
        // by cell.
        for (int member = 0; member < count; ++member) members.emplace_back(1, 'a' + member);
        const std::string row = Text::Join("", MainMenu::Profile::BaseProfile::ArrangeCells(members, keepsGap));
        EXPECT_EQ(Text::Replace(Text::Replace(row, "dummy", "-"), "Player", "P"), expected);
    }
}

// The another story's and the after story's members change at a day and section; past the last, everyone shows.
TEST(ProfileRow, MembersFollowTheRoomAgainstTheTables) {
    namespace PROFILE = Config::Archives::PROFILE;
    using MainMenu::Profile::BaseProfile;
    // Builds a room that has only a day and a section, and joins the members found for it with
    // spaces.
    const auto at = [](const PROFILE::Table& table, int day, const char* section) {
        ChatroomList::Chatroom room;
        room.Day = day;
        room.Section = section;
        return Text::Join(" ", BaseProfile::MembersAt(table, &room));
    };
    const std::string everyone = "h g s y j v r x u a sa d";
    // Sections 3 and 4 of day 8, like 2 and 3 of day 1, stand on either side of a change within
    // one day.
    const std::tuple<const PROFILE::Table*, int, const char*, std::string> cases[]{
        {&PROFILE::ANOTHER_STORY_DEFAULT_PROFILE_NUMBER, 2, "9", "h g s y j v"},
        {&PROFILE::ANOTHER_STORY_DEFAULT_PROFILE_NUMBER, 8, "3", "h g s y j v"},
        {&PROFILE::ANOTHER_STORY_DEFAULT_PROFILE_NUMBER, 8, "4", "v x r"},
        {&PROFILE::ANOTHER_STORY_DEFAULT_PROFILE_NUMBER, 11, "12", everyone},
        {&PROFILE::ANOTHER_STORY_UNKNOWN_PROFILE_NUMBER, 8, "10", "a"},
        {&PROFILE::ANOTHER_STORY_UNKNOWN_PROFILE_NUMBER, 9, "10", "a r"},
        {&PROFILE::IVREL_PROFILE_NUMBER, 1, "2", "h g s y j a"},
        {&PROFILE::IVREL_PROFILE_NUMBER, 1, "3", "h g s y j v a r"},
        {&PROFILE::IVREL_PROFILE_NUMBER, 5, "1", everyone},
    };
    for (const auto& [table, day, section, members] : cases)
        EXPECT_EQ(at(*table, day, section), members) << day << "_" << section;
    EXPECT_EQ(Text::Join(" ", BaseProfile::MembersAt(PROFILE::IVREL_PROFILE_NUMBER, nullptr)), everyone);
    // Day 1 comes before both entries, yet everyone shows, because the key 8_x has no number for
    // its section.
    EXPECT_EQ(at({{"8_x", {"h"}}, {"9_1", {"g"}}}, 1, "1"), everyone);
}

TEST(SpaceShipRules, DrawsFollowTheirWeightsAndBands) {
    // A fixed seed repeats the same draws in each run, so the tolerance below cannot fail now and
    // then.
    Platform::Random::Seed(1);
    // Even without weights the draw gives an index that FlightMinutes accepts.
    EXPECT_EQ(Rules::FlightMinutes(Rules::CreateRandNum({}), 0), 180);
    std::array<int, 3> picks{};
    // The weights add up to 4, so index 0 is expected in 4000 / 4 = 1000 draws and index 1 in
    // none. An index outside the three makes at() throw.
    for (int draw = 0; draw < 4000; ++draw) ++picks.at(Rules::CreateRandNum({1, 0, 3}));
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
    // A roll of 50 still belongs to the lower band and 51 opens the next.
    EXPECT_EQ(Rules::FlightMinutes(0, 50), 30);
    EXPECT_EQ(Rules::FlightMinutes(0, 51), 360);

    // Five hourglasses with a roll of 81 give 71 to 100, which continues the bands of zero
    // hourglasses and not the higher ranges of one and four.
    const std::tuple<int, int, Rules::Range, Indemnification> rewards[]{
        {0, 20, {1, 10}, Indemnification::bottom},  {0, 50, {11, 40}, Indemnification::bottom},
        {0, 51, {41, 70}, Indemnification::middle}, {5, 81, {71, 100}, Indemnification::middle},
        {1, 0, {101, 150}, Indemnification::top},   {4, 99, {301, 500}, Indemnification::top}};
    for (const auto& [hourglasses, roll, hearts, size] : rewards) {
        EXPECT_EQ(Rules::HeartsFor(hourglasses, roll).hearts, hearts) << hourglasses << " " << roll;
        EXPECT_EQ(Rules::HeartsFor(hourglasses, roll).size, size);
    }
}

TEST(SpaceShipRules, MessageKeysFollowRouteAndDay) {
    // The keys of c3b, hb and yb lose their b, while c1b keeps it. The day is mapped by route: day
    // 7 is h_7 for h but h_6 for hb.
    const std::tuple<const char*, int, const char*> cases[]{
        {"c2", 6, "c2_4"}, {"c1b", 2, "c1b_5"}, {"c3b", 9, "c3_4"}, {"h", 7, "h_7"},
        {"hb", 7, "h_6"},  {"hb", 5, "h_5"},    {"yb", 13, "y_11"}, {"fdas", 1, "fdas_5"}};
    for (const auto& [route, day, key] : cases) EXPECT_EQ(Rules::DoGetMsgStringKey(route, day), key);
    EXPECT_EQ(Rules::SpeakerOf("ship.corvin.msg1"), 's');
    EXPECT_EQ(Rules::SpeakerOf("ship.tolvek.msg1"), 'v');
    // A name without a speaker gives no value instead of a default letter.
    EXPECT_EQ(Rules::SpeakerOf("ship.goose.msg1"), std::nullopt);
}

TEST(DonationEffect, TurnsTheShortWayRound) {
    // The vectors point about 5.7 degrees to either side of 180, so halfway is 180 itself, with
    // the mean length (10.05 + 30.15) / 2 = 20.1. Going the long way round would give a positive
    // x.
    const auto half = Donaition::DonationLerpEffector::Slerp({-10, 1}, {-30, -3}, 0.5f);
    EXPECT_NEAR(half.x, -20.1f, 0.01f);
    EXPECT_NEAR(half.y, 0, 0.01f);
}

}  // namespace
}  // namespace Nimbra
