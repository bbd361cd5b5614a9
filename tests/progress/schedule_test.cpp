/*
 * Checks which rooms a day opens, and on which day the game stands, by setting a fixed clock and
 * asking the resolvers. Tests build days from Room, move the time with SetNow, and compare the
 * sections that Open joins into one text. The slot's start, route, skipped minutes and time zone
 * are shared state that the resolvers read, so each test sets them before it asks.
 */
#include "foundation/chatroom_list/partyroom.h"
#include "foundation/day_list/day.h"
#include "foundation/day_list/partial_day.h"
#include "offline_player.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/day_list/list_resolver.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/archive/script.h"

namespace Nimbra::ChatroomList {
namespace {

using Cloud::Manager;
using DayList::Day;

// The script name is the one that Pass records, so a checkpoint can be matched to its room.
ChatroomPtr Room(const char* section, const char* time, const char* checkpoint = "") {
    return Chatroom::Make(std::make_shared<Archive::Script>("c11", "ca11"), section, time,
                          {.routeCheckpoint = checkpoint});
}

class Schedule : public Testing::OfflinePlayer {
protected:
    // Joins the sections without a separator: "23" means that rooms 2 and 3 are open, and an empty
    // text that none is.
    static std::string Open(const DayList::DayPtr& day) {
        std::string sections;
        for (const auto& room : ListResolver::GetChatrooms(day, false, true)) sections += room->Section;
        return sections;
    }

    void Pass(const char* section) {
        player->AppendScript(std::make_shared<Cloud::Save::Script>(
            Cloud::Save::Script{.Name = "c11", .Section = section, .HasPassedCheckpoint = true}));
    }
};

// The stored form is read by its places; it must accept and refuse what its pattern does, and leave the rest to the
// lenient reading.
TEST(StoredTime, IsReadAsItsPatternReadsIt) {
    using Platform::DateTime;
    for (const char* text :
         {"2030-03-01 21:05:09", "0001-01-01 00:00:00", "2028-02-29 23:59:59", "2027-02-29 10:00:00",
          "2030-13-01 10:00:00", "2030-03-01 24:00:00", "2030-3-01 21:05:09", "2030-03-01T21:05:09",
          "2030-03-01 21:05:09 ", "2030-03-01 21:05:0x", "+030-03-01 21:05:09", "2030/03/01 21:05"}) {
        // The expectation follows the same two steps, exact first and lenient second. A text that
        // neither accepts is not compared.
        auto expected = DateTime::ParseExact(text, "yyyy-MM-dd HH:mm:ss");
        if (!expected) expected = DateTime::Parse(text);
        if (expected) EXPECT_EQ(TimeZone::RealTime::ParseStringToDate(text), *expected) << text;
    }
    // The loop compares one reader with another; this line pins the fields themselves.
    EXPECT_EQ(TimeZone::RealTime::ParseStringToDate("2030-03-01 21:05:09"), DateTime(2030, 3, 1, 21, 5, 9));
}

TEST_F(Schedule, FirstDayBeginsWithTheRoomBeforeTheStart) {
    const auto day = std::make_shared<Day>(
        1, Chatrooms{Room("1", "9:00"), Room("2", "13:00"), Room("3", "15:00"), Room("4", "19:00")});
    // A start at 14:00 opens room 2 of 13:00, the last one before it, and leaves out room 1 of
    // 9:00. A start at 13:00 sharp takes room 2 as well. Room 3 counts as new at 15:00 and no
    // longer at 15:01.
    const struct {
        int startHour, hour, minute;
        const char *open, *newRoom;
    } cases[]{{14, 14, 20, "2", ""},  {14, 15, 0, "23", "3"}, {14, 15, 1, "23", ""},
              {14, 23, 0, "234", ""}, {13, 13, 0, "2", ""},   {20, 20, 5, "4", ""}};
    for (const auto& [startHour, hour, minute, open, newRoom] : cases) {
        SCOPED_TRACE(fmt::format("from {} at {}:{}", startHour, hour, minute));
        Slot().GameStartTimestamp = March(1, startHour).ToUnixSeconds();
        SetNow(1, hour, minute);
        EXPECT_EQ(Open(day), open);
        // NewRoom is a static of the resolver, so it is read right after the Open that it belongs
        // to.
        EXPECT_EQ(ListResolver::NewRoom ? ListResolver::NewRoom->Section : "", newRoom);
    }
}

TEST_F(Schedule, NothingOpensPastAnUnpassedCheckpoint) {
    const DayList::PartialDays parts{
        std::make_shared<DayList::PartialDay>("yb", Chatrooms{Room("8", "20:00")}),
        std::make_shared<DayList::PartialDay>(
            "Y", Chatrooms{Room("9", "20:00"), std::make_shared<Partyroom>("P", "23:00", "23:00", nullptr, nullptr)})};
    // Room 2 carries the checkpoint. Room 3 and the parts of the day come after it and stay closed
    // until it is passed.
    const auto day = std::make_shared<Day>(
        4, Chatrooms{Room("1", "0:00"), Room("-1", "1:00"), Room("2", "12:00", "common1"), Room("3", "13:00")}, parts);
    const DayList::Days days{day, std::make_shared<Day>(5, Chatrooms())};
    Slot().Route = "y";

    SetNow(3, 23, 59);
    EXPECT_EQ(Open(day), "");
    SetNow(4, 21, 0);
    EXPECT_EQ(Open(day), "12");
    SetNow(20, 0, 0);
    // The clock stands at day 20, but the unpassed checkpoint holds the game at day 4.
    EXPECT_EQ(DayList::ListResolver::ReAlignDayNumberForCheckPoint(days), 4);

    Pass("2");
    EXPECT_EQ(DayList::ListResolver::ReAlignDayNumberForCheckPoint(days), 11);
    SetNow(4, 21, 0);
    // Route "y" takes part "Y" whatever the case, yet not "yb", so room 9 opens and room 8 does
    // not. The party of 23:00 is listed at 21:00 already.
    EXPECT_EQ(Open(day), "1239P");
}

TEST_F(Schedule, DayChangesAtTheMidnightOfTheChosenZone) {
    user.TZ = "9";
    Slot().InitNewStartTime(user.GetTimeZone());  // 23:10 there.
    const auto day = std::make_shared<Day>(2, Chatrooms{Room("1", "0:00"), Room("2", "1:00")});

    // 14:59 UTC is 23:59 in the zone nine hours ahead, still day 1; one minute later day 2 begins.
    SetNow(1, 14, 59);
    EXPECT_EQ(std::pair(Manager::CalculateElapsedDays(), Open(day)), std::pair(1, std::string("")));
    SetNow(1, 15, 0);
    EXPECT_EQ(std::pair(Manager::CalculateElapsedDays(), Open(day)), std::pair(2, std::string("1")));
    // Skipped minutes move the game's clock from 0:00 to 1:00, which opens room 2.
    Slot().MinutesSkipped = 60;
    EXPECT_EQ(Open(day), "12");

    user.TZ = "-05:00:00";  // The process keeps its first zone.
    EXPECT_EQ(TimeZone::Tracker::GetLocalGameTime(), March(2, 1));
    // The way back takes off the nine hours alone: 1:00 on the 2nd becomes 16:00 on the 1st,
    // although the real clock reads 15:00.
    EXPECT_EQ(TimeZone::Tracker::ConvertLocalToUtcTime(March(2, 1)), March(1, 16));
}

}  // namespace
}  // namespace Nimbra::ChatroomList
