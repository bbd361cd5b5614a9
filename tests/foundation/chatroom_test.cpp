/*
 * Checks the rules by which chatrooms, party rooms and calls read their table cells: when they
 * open, how a section becomes a number and which bundles their names lead to. Most cases build a
 * room through the helper Room, which uses one string for both names of the script, so no tables
 * are loaded. The asset names are compared letter by letter, as the bundles are found by them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/chatroom_list/partyroom.h"
#include "script_engine/phone/incoming_call.h"

namespace Nimbra {
namespace {

using ChatroomList::Chatroom;
using Platform::DateTime;
using testing::ElementsAre;

ChatroomList::ChatroomPtr Room(const char* script, const char* section, const char* time = "0:00") {
    return Chatroom::Make(std::make_shared<Archive::Script>(script, script), section, time);
}

// Days 0 and 1 both mean the day of the start, and day 2 is the next. Day 25 lands on the 21st,
// twenty days after the start. The start's own 23:59 plays no part, the seconds in "7:5:59" are
// dropped, and a time without a colon counts as midnight.
TEST(Chatroom, OpensOnItsDayWhateverTheTimeOfTheStart) {
    const struct {
        int day;
        const char *time, *opens;
    } cases[] = {{0, "14:30", "2030-03-01 14:30:00"},
                 {1, "7:5:59", "2030-03-01 07:05:00"},
                 {2, "00:30", "2030-03-02 00:30:00"},
                 {25, "23:59", "2030-03-21 23:59:00"},
                 {1, "1430", "2030-03-01 00:00:00"}};
    for (const auto& [day, time, opens] : cases) {
        const auto room = Room("c11", "1", time);
        room->Day = day;
        EXPECT_EQ(room->ConvertStartTimeToLocalDateTime(DateTime(2030, 3, 1, 23, 59)).ToString(), opens);
    }
}

// The minutes are not looked at: a party set for "20:30" is open at 20:00 on day 11. From day 12
// on the hour no longer matters, and on day 10 it is too early even at 23:00.
TEST(Partyroom, OpensByTheHourOnTheEleventhDay) {
    const ChatroomList::Partyroom party("12", "12:00", "20:30", nullptr, nullptr);
    for (const auto& [day, hour, open] : {std::tuple(10, 23, false), {11, 19, false}, {11, 20, true}, {12, 0, true}}) {
        EXPECT_EQ(party.HasOpenTimePassed(DateTime(2030, 3, 1, hour), day), open) << day << " " << hour;
    }
}

// The two readings part at the sign: "-1" is -1 for BuildSafeNumericSection, but ParseSection
// keeps the digits and gives 1. Letters after the number are ignored by both, and a section
// without digits throws.
TEST(Chatroom, ReadsItsSectionAsANumber) {
    for (const auto& [section, safe, digits] : {std::tuple("12b", 12, 12), {"-1", -1, 1}}) {
        EXPECT_EQ(Room("c11", section)->BuildSafeNumericSection(), safe) << section;
        EXPECT_EQ(Room("c11", section)->ParseSection(), digits) << section;
    }
    for (const char* section : {"b", ""}) {
        EXPECT_THROW(Room("c11", section)->BuildSafeNumericSection(), std::invalid_argument) << section;
        EXPECT_THROW(Room("c11", section)->ParseSection(), std::invalid_argument) << section;
    }
}

// An empty cell means no call and gives null, while a text without the underscores of "1_3_s" is
// taken for bad data and throws.
TEST(Chatroom, MakesACallOfAnySectionOrRefusesIt) {
    const auto script = std::make_shared<Archive::Script>("c11", "c11");
    EXPECT_EQ(Chatroom::MakeCall(script, "1_3_s")->Section(), "1_3_s");
    EXPECT_EQ(Chatroom::MakeCall(script, ""), nullptr);
    EXPECT_THROW(Chatroom::MakeCall(script, "13"), std::invalid_argument);
}

// The letter passed in goes behind the leading letters, and a b behind the first letter moves to
// the end: "hb2" becomes "ha2b". Several scripts are exceptions, such as "c13b", which takes p
// whatever letter is passed, and "c31", which stays as it is.
TEST(AssetNames, OfVoices) {
    const std::pair<const char*, const char*> absent[] = {
        {"c11", "ca11"},     {"c13b", "cp13b"}, {"hb2", "ha2b"},      {"gb1r", "ga1rb"},
        {"y1b", "ya1b"},     {"spc1", "spca1"}, {"spchge", "spchge"}, {"spf", "spfa"},
        {"spfgep", "spfge"}, {"xse1", "v"},     {"vp11", "vp11"},     {"c31", "c31"},
        {"sa11", "sa11"},    {"fd", "fda"},     {"yge", "yge"},       {"p", "p"}};
    for (const auto& [script, name] : absent) EXPECT_EQ(Chatroom::VoiceNameExceptionCheck(script, "a"), name);

    EXPECT_EQ(Room("c11", "3")->GetVoiceBundleName(), "Audio/Scenario/cp11_3_v");
    // A negative section is left out of the name here, but for "yb3" below -1 is written as 10.
    EXPECT_EQ(Room("c11", "-2")->GetVoiceBundleName(), "Audio/Scenario/cp11_v");
    EXPECT_EQ(Room("spc1", "7h")->GetVoiceBundleName(false), "Audio/Scenario/spca1_7h_v");
    EXPECT_EQ(Room("yb3", "-1")->GetVoiceBundleName(), "Audio/Scenario/yp3b_10_v");
}

// The novel form adds "_v", and section -1 is left out, so "hb2r" gives "h2rb_v" with its b moved
// to the end. The last name for "se2" shows an exception: it becomes "u_99" without "_v".
TEST(AssetNames, OfPictures) {
    const struct {
        const char *script, *section;
        bool novel;
        const char* name;
    } cases[] = {{"p", "x", false, "p_img"},        {"hb2", "3", false, "h2b_3"},      {"hb2r", "-1", true, "h2rb_v"},
                 {"jge", "0", true, "jge_0_v_img"}, {"c13b", "99", true, "c13b_99_v"}, {"se2", "99", true, "u_99"},
                 {"ub", "1", false, "ub_1"},        {"hb", "-1", true, "hb_v"}};
    for (const auto& [script, section, novel, name] : cases)
        EXPECT_EQ(Chatroom::GetCgBundleName(script, section, novel), std::string("Texture/BigImage/") + name);
}

// ElementsAre also fixes the order of the list. Asking for the sad music may replace the usual
// pieces, as for "c13", or add to them, as for "gae", and a room without music gives an empty
// list.
TEST(AssetNames, OfMusic) {
    EXPECT_THAT(Room("c13", "12")->GetBgmBundleName(), ElementsAre("y", "g"));
    EXPECT_THAT(Room("c13", "12")->GetBgmBundleName(true), ElementsAre("y_sad"));
    EXPECT_THAT(Room("gae", "0")->GetBgmBundleName(true), ElementsAre("chat2", "g", "g_sad"));
    EXPECT_THAT(Room("se1", "4")->GetBgmBundleName(true), ElementsAre("y_sad", "s_sad"));
    EXPECT_THAT(Room("c11", "12")->GetBgmBundleName(), testing::IsEmpty());
    EXPECT_EQ(Chatroom::GetBgmBundleName("c23b", "1", false), "cp23b_1");
    EXPECT_THAT(Room("p_new", "0")->GetBgmBundleName(), ElementsAre("strange"));
}

}  // namespace
}  // namespace Nimbra
