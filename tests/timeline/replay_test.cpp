/*
 * Builds rooms and save records by hand and checks what can be replayed from them: which versions
 * of a room were played, which rooms are left after duplicates go, and which calls are listed and
 * under what title. Records are found by an SID such as 7_c11, a prefix and a script name. The
 * rooms share script c11, while their calls are recorded under c11r and c11c.
 */
#include <gtest/gtest.h>

#include "foundation/chatroom_list/chatroom.h"
#include "progress/cloud/save/life_time_chat.h"
#include "progress/cloud/save/life_time_phone.h"
#include "story_tables/config/archives/phone.h"
#include "timeline/extra_call_history_list/call_list.h"
#include "timeline/extra_chatroom_list/replay_rules.h"

namespace Nimbra {
namespace {

using namespace ExtraCallHistoryList;
using namespace ExtraChatroomList;
using ChatroomList::Chatroom;
using ChatroomList::Chatrooms;

// Rooms get the same time and equal scripts, so they differ by section and options alone.
ChatroomList::ChatroomPtr Room(const std::string& section, ChatroomList::ChatroomOptions options) {
    const auto script = std::make_shared<Archive::Script>("c11", "ca11");
    return Chatroom::Make(script, section, "10:00", std::move(options));
}

std::shared_ptr<Cloud::Save::LifeTimePhone> Heard(const std::string& script, const std::vector<std::string>& sections) {
    const auto record = std::make_shared<Cloud::Save::LifeTimePhone>();
    record->SID = "7_" + script;
    for (const auto& section : sections) record->Sections.insert(section);
    return record;
}

TEST(ReplayedChats, FlagsSayWhichVersionsWerePlayed) {
    struct Case {
        const char *absent, *participation;
        int index;
        Versions expected;
    };
    // In the first row index 0 takes the flag at position 1, as neither string has one at position
    // 0. In the second, participation has its own flag at 0 and nothing moves. In the third, index
    // 1 does not take the flag at position 2.
    for (const auto& [absent, participation, index, expected] : std::vector<Case>{
             {"0100", "0000", 0, {true, false}},  // The older, shifted form.
             {"0100", "1000", 0, {false, true}},
             {"0010", "0000", 1, {}},
             {"0100", "0100", 1, {true, true}},
             {"", "0100", 0, {}},
             {"1", "1", 3, {}},
             {"1", "1", -1, {}},
         }) {
        const auto record = std::make_shared<Cloud::Save::LifeTimeChat>();
        record->SID = "7_c11";
        record->Absent = absent;
        record->Participation = participation;
        // A record of another script must count for nothing, whatever its flags.
        EXPECT_EQ(ReadPlayedVersions({record}, "7_c12", index), Versions{});
        EXPECT_EQ(ReadPlayedVersions({record}, "7_c11", index), expected) << absent << " " << participation;
    }
}

// These flags have the same shape as the older, shifted form, yet for fd position 1 stays with
// index 1.
TEST(ReplayedChats, FirstDayThatBeganAtItsSecondRoomIsNotShifted) {
    const auto record = std::make_shared<Cloud::Save::LifeTimeChat>();
    record->SID = "7_fd";
    record->Absent = "000";
    record->Participation = "010";
    EXPECT_FALSE(ReadPlayedVersions({record}, "7_fd", 0).Any());
    EXPECT_TRUE(ReadPlayedVersions({record}, "7_fd", 1).participation);
}

TEST(ReplayedChats, VariantsOfOneRoomShowOnce) {
    // The third room repeats both section and title of the first and goes. Sharing a title is not
    // enough, and untitled rooms stay even when their sections agree.
    const Chatrooms rooms{Room("1", {.title = "a"}), Room("2", {.title = "a"}), Room("1", {.title = "a"}),
                          Room("3", {}), Room("3", {})};
    EXPECT_EQ(RemoveDuplicationChatroom(rooms), (Chatrooms{rooms[0], rooms[1], rooms[3], rooms[4]}));
}

TEST(ReplayedCalls, IncomingOnesWereHeardAndComeInNaturalOrder) {
    const Chatrooms rooms{Room("10", {.incomingCallSection = "10_11_y"}),
                          Room("5", {.incomingCallSection = "5_6_j", .absentIncomingCallSection = "5_6_j_a"})};
    const LifeTimeCalls heard{Heard("c11r", {"10_11_y", "5_6_j", "9_9_g"}), Heard("c11c", {"5_6_j_a"})};
    // Section 5 comes before 10, though text order and room order both say otherwise. 9_9_g
    // belongs to no room, and 5_6_j_a was heard under c11c, so both stay out.
    EXPECT_EQ(IncomingCalls(rooms, heard, false), (Calls{{"c11r", "5_6_j"}, {"c11r", "10_11_y"}}));
    // With true the calls need no record, and the absent variant is counted too.
    EXPECT_EQ(IncomingCalls(rooms, {}, true).size(), 3u);
    EXPECT_TRUE(IncomingCalls({}, heard, false).empty());
}

TEST(ReplayedCalls, OutgoingOnesLieInALateWindow) {
    namespace PHONE = Config::Archives::PHONE;
    // The tables must be loaded before at("c11") below, which throws on a missing key.
    PHONE::LoadPhoneTables();
    const std::string late = PHONE::LATE_SECTIONS.at("c11").front(), normal = PHONE::NORMAL_SECTIONS.at("c11").front();
    const Chatrooms rooms{Room("5", {.incomingCallSection = normal})};
    const LifeTimeCalls heard{Heard("c11c", {late, "98_99_g"}), Heard("c11r", {normal})};
    EXPECT_EQ(OutgoingCalls(rooms, heard, false), (Calls{{"c11c", late}}));
    EXPECT_EQ(OutgoingCalls(rooms, {}, true).size(), PHONE::LATE_SECTIONS.at("c11").size());
}

TEST(ReplayedCalls, TitleComesFromTheColumnOfTheLanguage) {
    // The columns are script, section, Korean, English and Spanish. The empty line and the c11c
    // line with the same section must be passed over, and the carriage return must not end up in
    // the Spanish title.
    const std::vector<std::string> lines{"", "c11c;5_6_j;x;x;x", "c11r;5_6_j;연료;Fuel;Combustible\r"};
    for (const auto& [language, title] : {std::pair{"ko-KR", "연료"}, {"en-US", "Fuel"}, {"es-ES", "Combustible"}})
        EXPECT_EQ(ChangeIdToTile({"c11r", "5_6_j"}, lines, language), title);
    // A call without a line is titled with its own section.
    EXPECT_EQ(ChangeIdToTile({"up", "call_absent"}, lines, "en-US"), "call_absent");
}

}  // namespace
}  // namespace Nimbra
