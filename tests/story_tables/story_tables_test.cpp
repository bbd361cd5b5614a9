/*
 * Checks the story tables and the lookups made on them. Some tests hand rows to a builder and see
 * how it files them; others load the game's own content and ask for known entries. The load has to
 * come before the lookup. Lookups through Arbiter also depend on the global player, whose route
 * and login SignInOn sets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/day_list/day.h"
#include "foundation/table_error.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "story_tables/config/april_fools_class_constants.h"
#include "story_tables/config/arbiter.h"
#include "story_tables/config/archives/missed_texts.h"
#include "story_tables/config/archives/phone.h"
#include "story_tables/config/bgm_list.h"
#include "story_tables/config/christmas_class_constants.h"

namespace Nimbra {
namespace {

using namespace Config;
using namespace Config::Archives;
using testing::ElementsAre;

// Replaces the global player with a fresh one that has only a save state with the given route. The
// save state must exist before the route is written through it. The login stays on until something
// switches it off.
void SignInOn(const char* route) {
    Cloud::Manager::Player = std::make_shared<Cloud::Client::Player>();
    Cloud::Manager::Player->CurrentSaveState = std::make_shared<Cloud::Save::SaveState>();
    Cloud::Manager::Player->CurrentSaveState->Route = route;
    Cloud::Manager::SetIsLoggedIn(true);
}

TEST(MissedTexts, SortTheRowsByStory) {
    using namespace TEXT_MESSAGE;
    // A row holds story, file, section and text id. Rows with the same file and section gather in
    // one list in the order given. The "-g" rows share the Christmas table under their own key, so
    // section "8" becomes "8g".
    const auto tables = BuildMissedTexts({{"main", "ca11", "3", "c1_1_3_1_y"},
                                          {"ivrel", "sa11", "2", "a11_2_v"},
                                          {"main", "ca11", "3", "c1_1_3_2_g"},
                                          {"christmas", "spca2", "8", "spcd2_8_1_y"},
                                          {"christmas-g", "spca2", "8", "spcg2_8_2_g"},
                                          {"april", "spfa", "9", "spf_9_g"}});
    EXPECT_THAT(tables.Main.at("ca11").at("3"), ElementsAre("c1_1_3_1_y", "c1_1_3_2_g"));
    EXPECT_THAT(tables.Ivrel.at("sa11").at("2"), ElementsAre("a11_2_v"));
    EXPECT_THAT(tables.Christmas.at("spca2").at("8"), ElementsAre("spcd2_8_1_y"));
    EXPECT_THAT(tables.Christmas.at("spca2").at("8g"), ElementsAre("spcg2_8_2_g"));
    EXPECT_THAT(tables.AprilFools.at("spfa").at("9"), ElementsAre("spf_9_g"));
    // The story name must match exactly: a capital letter or a suffix without its letter is
    // refused.
    for (const char* story : {"easter", "christmas-", "Main"})
        EXPECT_THROW(BuildMissedTexts({{story, "ca11", "3", "c1_1_3_y"}}), TableError) << story;
}

// The rows are the content's, as the game loads them.
TEST(MissedTexts, FollowTheRouteFileAndSection) {
    // The ids are joined with spaces, and an empty string means no texts. The route matters as
    // much as the file: "sa11" section 2 gives different ids on "s" and on "sa".
    const struct {
        const char *route, *file, *section, *ids;
    } cases[] = {
        {"c1", "ca13", "2", "c1_3_2_1_s c1_3_2_2_y"},
        {"c1", "ca13", "11", ""},
        {"c1", "ca11", "1", ""},
        {"c1", "fda", "3", "f3_g"},
        {"c3", "fdasa", "1", "fdas_1_x"},
        {"s", "sa11", "2", "s1_1_2_s"},
        {"sa", "sa11", "2", "a11_2_v a11_2_a"},
        {"sa", "psa", "0", "a11_0_v"},
        {"spf", "spfa", "8", "spf_8_1_s spf_8_2_y"},
        {"spc", "spca1", "1", "spc1_1_y"},
        {"spcg", "spca2", "8", "spcg2_8_2_g"},
        {"spch", "spca2", "8", "spcd2_8_1_y spcd2_8_2_s"},
    };
    // Fills the tables once for the whole loop; the route changes per case, the content does not.
    TEXT_MESSAGE::LoadMissedTexts();
    for (const auto& [route, file, section, ids] : cases) {
        // The file under test is given as the script's second name, the one read for a missed
        // chat.
        const auto room = ChatroomList::Chatroom::Make(std::make_shared<Archive::Script>("any", file), section, "0:00");
        SignInOn(route);
        EXPECT_EQ(Platform::Text::Join(" ", Arbiter::GetMissedTextMessageIdsByChatroom(room)), ids);
        // The same room gives nothing once the player is logged out, even though the route is
        // still set.
        Cloud::Manager::SetIsLoggedIn(false);
        EXPECT_TRUE(Arbiter::GetMissedTextMessageIdsByChatroom(room).empty());
    }
}

TEST(DayOpening, EndsWithABadRoute) {
    // A lastOpen of 11 means that no tested day is closed. A route closes days only when it is
    // both saved and asked for: "sa2sb" stops after day 1 for its own player, but not for one on
    // "sa".
    const struct {
        const char *saved, *asked;
        int lastOpen;
    } cases[] = {{"hb", "hb", 7},       {"jb_rp", "jb_rp", 6}, {"sb2", "sb2", 9},  {"vb", "vb", 11},
                 {"sa2sb", "sa2sb", 1}, {"sa2sb", "hb", 11},   {"sa", "sa2sb", 11}};
    for (const auto& [saved, asked, lastOpen] : cases) {
        SignInOn(saved);
        for (int day = 1; day <= 11; ++day)
            EXPECT_EQ(Arbiter::ShouldThisDayOpen(asked, day), day <= lastOpen) << saved << " " << asked << " " << day;
    }
}

TEST(MusicMap, HasATrackListForEverySection) {
    using BgmList::BGMLIST::COMMAND::BGM::MAP;
    // The count is pinned, so adding or removing a section in the map means changing this number
    // as well.
    EXPECT_EQ(MAP.size(), 1214u);
    EXPECT_TRUE(MAP.contains("fdp_14"));
    EXPECT_FALSE(MAP.contains("fda_14"));
}

TEST(CallTables, FileTheContentsRowsInTheirOrder) {
    using namespace PHONE;
    // "return" rows go to Normal and "late" rows to Late, listed under their day. Machine rows
    // nest by day, character and range.
    const auto tables = BuildPhoneTables(
        {{"return", "c11", "5_6_j"}, {"late", "c11", "1_1_y"}, {"return", "fd", "1_5_s"}, {"return", "c11", "7_9_g"}},
        {{"fd", "g", "2_4", "drav_sleep"}, {"fd", "g", "1_2", "drav_exercise"}, {"c11", "h", "1_11", "torvane_work"}});
    EXPECT_THAT(tables.Normal.Keys(), ElementsAre("c11", "fd"));
    EXPECT_THAT(tables.Normal.at("c11"), ElementsAre("5_6_j", "7_9_g"));
    EXPECT_THAT(tables.Late.at("c11"), ElementsAre("1_1_y"));
    // Keys keep the order of their first row and are not sorted: "fd" stands before "c11", and
    // "2_4" before "1_2".
    EXPECT_THAT(tables.Machines.Keys(), ElementsAre("fd", "c11"));
    EXPECT_THAT(tables.Machines.at("fd").at("g").Keys(), ElementsAre("2_4", "1_2"));
    EXPECT_THROW(BuildPhoneTables({{"early", "c11", "5_6_j"}}, {}), TableError);
    // A range needs two numbers joined by an underscore; one number, a letter or a dash is
    // refused.
    for (const char* range : {"1", "1_x", "1-2"})
        EXPECT_THROW(BuildPhoneTables({}, {{"fd", "g", range, "drav_sleep"}}), TableError) << range;
}

TEST(AnsweringMachine, AlwaysHasSomethingToSay) {
    PHONE::LoadPhoneTables();
    // Sections 2 and 3 fall on either side of a change of message. The character is found in upper
    // case too, and an unknown day or a character without an entry falls back to "call_absent".
    const struct {
        const char *day, *character;
        int section;
        const char* message;
    } cases[] = {{"fd", "g", 2, "drav_exercise"},    {"fd", "g", 3, "drav_sleep"},  {"sa11", "A", 1, "ivrel_a_work"},
                 {"unknown", "h", 1, "call_absent"}, {"fd", "r", 1, "call_absent"}, {"yb1", "h", 1, "call_absent"}};
    for (const auto& [day, character, section, message] : cases)
        EXPECT_EQ(PHONE::AnsweringMachineSection(day, character, section), message);
}

TEST(SeasonalDays, CarryTheirVariants) {
    const auto& days = ChristmasClassConstants::DAY_LIST::CHRISTMAS();
    // The sizes are asserted because the fixed indices below would otherwise read past the end.
    ASSERT_EQ(days.size(), 2u);
    const auto& first = days[0]->Chatrooms;
    ASSERT_EQ(first.size(), 15u);
    const auto& [variant, condition] = *first[13]->HeartChatroom->begin();
    // The tuple compares five fields at once: the variant's section, day and checkpoint flag, then
    // the name and heart limit that go with it.
    EXPECT_EQ(std::tuple(variant->Section, variant->Day, variant->NextChatroomIsCheckPoint, condition.npcName,
                         condition.limitHeart),
              std::tuple("11s", 0, true, "s", 20));
    EXPECT_EQ(first[14]->RouteCheckpoint, "spc_checkpoint");

    const auto& second = days[1]->Chatrooms;
    ASSERT_EQ(second.size(), 15u);
    EXPECT_EQ(second[9]->SpecailRouteChatRooms->at("spcy")->OriginalStoryTitle, "storyroom.christmas2.title.5j");
    // The keys are compared in the order in which the variants were entered, which is not
    // alphabetical.
    EXPECT_THAT(second[14]->SpecailRouteChatRooms->Keys(), ElementsAre("spch", "spcg", "spcs", "spcy", "spcj"));
    EXPECT_EQ(second[14]->SpecailRouteChatRooms->at("spcj")->RouteCheckpoint, "spc_checkpoint2");
    // PartialDays is looked up by number with at, so an entry that is not there throws and fails
    // the test.
    EXPECT_EQ(days[1]->PartialDays.at(7)->Chatrooms.at(1)->OriginalStoryTitle,
              "storyroom.christmas2.title.unknown_xbad_end");

    const auto april = AprilFoolsClassConstants::DAY_LIST::DayList_Group().at(0).at(0);
    EXPECT_TRUE(april->Chatrooms.at(2)->HasAbsentPhoneCall());
    EXPECT_EQ(april->PartialDays.at(1)->Chatrooms.at(2)->Title, "aprilfools.good.title.11");
}

}  // namespace
}  // namespace Nimbra
