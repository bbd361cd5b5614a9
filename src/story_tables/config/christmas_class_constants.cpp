/*
 * Lays out the two days of the Christmas story as lists of timed rooms, and joins them into the
 * day list that the route endings hang from. Rows go through `SeasonalRooms`, which turns them
 * into rooms and adds the variants that depend on hearts or on the route. Each list is a
 * function-local static, so asking for the days builds the room lists they need, and later calls
 * return the same objects. Each ending is a pair of rooms that is attached to the second day as a
 * partial day of its route.
 */
#include "story_tables/config/christmas_class_constants.h"

#include "foundation/config/route_constants.h"
#include "foundation/day_list/day.h"
#include "story_tables/config/archives/dialogue.h"
#include "story_tables/config/seasonal_rooms.h"

namespace Nimbra::Config::ChristmasClassConstants {

namespace {

namespace ROUTES = Constants::SPC_ROUTES;
using namespace Archives::DIALOGUE;
using ChatroomList::Chatrooms;
using DayList::Day;
using DayList::PartialDay;
using enum SeasonalRooms::Titles;

// Shared by the rooms of the second day and by the story titles of the endings, which belong to
// other scripts but keep their keys under this prefix.
constexpr char kSecondDayTitles[] = "christmas2.title.";

// Leaves the time empty on purpose: `RouteHolder` fills it in from the holder. Passed straight to
// `Room`, such a row would make a room without a time.
SeasonalRooms::Row StoryOnly(const char* section) { return {.section = section, .titles = Story}; }

// Rooms are listed by time. A holder with hearts repeats the section and time of the room it
// follows, as with "7" at 16:15, and carries no titles or participants itself.
Chatrooms BuildFirstDay() {
    // The prefix and the section make the title key, so section "1" looks up "christmas1.title.1"
    // for the chat and "storyroom.christmas1.title.1" for the story.
    const SeasonalRooms day(SPECIAL_CHRISTMAS1, "christmas1.title.");
    // Built ahead of the list because its variant has to be changed before the holder goes in.
    const auto beforeCheckpoint = day.HeartHolder("-1", "23:01", {{"11s", 20}});
    // The variants are keyed by their rooms, so `first` is the room of "11s". `begin()` can be
    // used because exactly one variant was given; with an empty list it would point at nothing,
    // and with several just one room would be marked.
    beforeCheckpoint->HeartChatroom->begin()->first->SetDummyChatroomNextCheckPoint(true);
    return {
        day.Room({"1", "00:01", "yg", "", Both, "1_3_s"}),
        day.Room({"2", "3:03", "j", "h", Chat, "2_5_y"}),
        day.Room({"3", "6:48", "s", "v", Chat}),
        day.Room({"4", "9:17", "yj", "", Chat}),
        day.Room({"5", "11:24", "h", "s", Both, "5_7_j"}),
        day.Room({"6", "13:42", "g", "h", Chat}),
        day.Room({"7", "16:15", "y", "s", Chat, "7_9_g"}),
        day.HeartHolder("7", "16:15", {{"7y", 15}, {"7j", 8}, {"7g", 12}, {"7s", 10}}),
        day.Room({"8", "18:06", "h", "j", Chat}),
        day.Room({"9", "19:18", "gs", "", Chat}),
        day.HeartHolder("9", "19:18", {{"9h", 18}}),
        day.Room({"10", "20:53", "y", "h", Chat, "10_11_h"}),
        day.Room({"11", "23:01", "sj", "", Chat}),
        beforeCheckpoint,
        day.Room({.section = "11", .time = "23:01", .checkpoint = ROUTES::CHECKPOINT::CHRISTMAS_DAY1}),
    };
}

// A route variant comes in two forms here. After a room that all routes share, a "-1" holder with
// the same time carries story-only rooms. From section 7 on, a holder can be a full room itself,
// with whole rows as variants: "8h" has an empty time and gets 18:10 from holder "8". The
// checkpoint of holder "9" reaches its five variants the same way, so it is written once.
Chatrooms BuildSecondDay() {
    using namespace ROUTES;
    const SeasonalRooms day(SPECIAL_CHRISTMAS2, kSecondDayTitles);
    return {
        day.Room({"1", "00:01", "g", "s", Chat, "1_3_s"}),
        day.RouteHolder({"-1", "00:01"}, {{CORVIN, StoryOnly("1s")}}),
        day.Room({"2", "2:24", "j", "", Chat, "2_5_j"}),
        day.RouteHolder({"-1", "2:24"}, {{PELLARO, StoryOnly("2y")}, {MIRELKA, StoryOnly("2j")}}),
        day.Room({"3", "5:50", "y", "", Chat, "3_5_h"}),
        day.RouteHolder({"-1", "5:50"}, {{TORVANE, StoryOnly("3h")}}),
        day.Room({"4", "8:43", "h", "j", Chat, "4_6_g"}),
        day.RouteHolder({"-1", "8:43"}, {{DRAV, StoryOnly("4g")}}),
        day.Room({"5", "10:32", "s", "y", Chat, "5_7_y"}),
        day.RouteHolder({"-1", "10:32"},
                        {{CORVIN, StoryOnly("5s")}, {MIRELKA, StoryOnly("5j")}, {PELLARO, StoryOnly("5j")}}),
        day.Room({"6", "13:06", "g", "h", Chat}),
        day.RouteHolder({"7", "16:07", "s", "j", Chat}, {{TORVANE, {"7h", "", "h", "y", Chat}}}),
        day.RouteHolder({"-1", "16:07"}, {{PELLARO, StoryOnly("7y")}}),
        day.RouteHolder({"8", "18:10", "y", "g", Chat}, {{TORVANE, {"8h", "", "j", "g", Chat}},
                                                         {DRAV, {"8g", "", "gj", "", Chat, "8g_10_g"}},
                                                         {CORVIN, {"8s", "", "ys", "", Chat, "8s_8_u"}},
                                                         {PELLARO, {"8y", "", "yg", "", Both, "8y_10_y"}},
                                                         {MIRELKA, {"8j", "", "h", "g", Both, "8j_10_j"}}}),
        day.RouteHolder({.section = "9",
                         .time = "19:23",
                         .participants = "gj",
                         .titles = Both,
                         .checkpoint = CHECKPOINT::CHRISTMAS_DAY2},
                        {{TORVANE, {"9h", "", "v", "h", Both, "9h_10_h"}},
                         {DRAV, {"9g", "", "y", "s", Both}},
                         {CORVIN, {"9s", "", "gj", "", Both, "9s_10_s"}},
                         {PELLARO, {"9y", "", "h", "j", Chat}},
                         {MIRELKA, {"9j", "", "sy", "", Chat}}}),
    };
}

/// The last chat of the second day, and the ending's own story.
Chatrooms Ending(const char* section, const char* participant, const std::shared_ptr<Archive::Script>& script,
                 const std::string& name, const char* storyParticipants = "") {
    // The chat belongs to the second day's script and the story to the ending's own, hence two
    // builders. The story passes a full title key, so its builder needs no prefix:
    // "torvane_xgood_end" becomes "storyroom.christmas2.title.torvane_xgood_end". Both rooms open
    // at 21:00.
    return {SeasonalRooms(SPECIAL_CHRISTMAS2, kSecondDayTitles).Room({section, "21:00", participant, "", Chat}),
            SeasonalRooms(script, "")
                .Room({.section = "0",
                       .time = "21:00",
                       .titles = Story,
                       .storyParticipants = storyParticipants,
                       .titleKey = kSecondDayTitles + name})};
}

}  // namespace

// The static is initialised once, even if several threads make the first call together. If
// building throws, the next call tries again.
const Chatrooms& CHATROOM_LIST::FIRST_DAY() {
    static const Chatrooms rooms = BuildFirstDay();
    return rooms;
}

const Chatrooms& CHATROOM_LIST::SECOND_DAY() {
    static const Chatrooms rooms = BuildSecondDay();
    return rooms;
}

const Chatrooms& CHATROOM_LIST::TORVANE_GOOD() {
    static const Chatrooms rooms = Ending("10h", "h", SPECIAL_CHRISTMAS_TORVANE_GOOD_END, "torvane_xgood_end");
    return rooms;
}

const Chatrooms& CHATROOM_LIST::DRAV_GOOD() {
    static const Chatrooms rooms = Ending("10g", "g", SPECIAL_CHRISTMAS_DRAV_GOOD_END, "drav_xgood_end");
    return rooms;
}

const Chatrooms& CHATROOM_LIST::CORVIN_GOOD() {
    static const Chatrooms rooms = Ending("10s", "s", SPECIAL_CHRISTMAS_CORVIN_GOOD_END, "corvin_xgood_end");
    return rooms;
}

const Chatrooms& CHATROOM_LIST::PELLARO_GOOD() {
    static const Chatrooms rooms = Ending("10y", "y", SPECIAL_CHRISTMAS_PELLARO_GOOD_END, "pellaro_xgood_end");
    return rooms;
}

const Chatrooms& CHATROOM_LIST::MIRELKA_GOOD() {
    static const Chatrooms rooms = Ending("10j", "j", SPECIAL_CHRISTMAS_MIRELKA_GOOD_END, "mirelka_xgood_end");
    return rooms;
}

// Ending for the default route: its chat is the plain section "10", without the route letter that
// the five character endings add.
const Chatrooms& CHATROOM_LIST::DEFAULT_GOOD() {
    static const Chatrooms rooms = Ending("10", "s", SPECIAL_CHRISTMAS_DEFAULT_GOOD_END, "final_xgood_end");
    return rooms;
}

// Uses chat section "10b", as does `UNKNOWN_BAD`, but each builds a room of its own, so a change
// to one room object does not show in the other.
const Chatrooms& CHATROOM_LIST::DEFAULT_BAD() {
    static const Chatrooms rooms = Ending("10b", "s", SPECIAL_CHRISTMAS_DEFAULT_BAD_END, "xmas_xbad_end");
    return rooms;
}

// The one ending that names a participant for its story room, "u".
const Chatrooms& CHATROOM_LIST::UNKNOWN_BAD() {
    static const Chatrooms rooms = Ending("10b", "s", SPECIAL_CHRISTMAS_UNKNOWN_BAD_END, "unknown_xbad_end", "u");
    return rooms;
}

const DayList::Days& DAY_LIST::CHRISTMAS() {
    using namespace CHATROOM_LIST;
    // The first call builds all ten room lists. The second day holds the rooms common to all
    // routes, and each partial day adds the two ending rooms under its route code, so a new ending
    // needs both a list function and an entry here.
    static const DayList::Days days{
        std::make_shared<Day>(1, FIRST_DAY()),
        std::make_shared<Day>(2, SECOND_DAY(),
                              DayList::PartialDays{
                                  std::make_shared<PartialDay>(ROUTES::TORVANE, TORVANE_GOOD()),
                                  std::make_shared<PartialDay>(ROUTES::DRAV, DRAV_GOOD()),
                                  std::make_shared<PartialDay>(ROUTES::CORVIN, CORVIN_GOOD()),
                                  std::make_shared<PartialDay>(ROUTES::PELLARO, PELLARO_GOOD()),
                                  std::make_shared<PartialDay>(ROUTES::MIRELKA, MIRELKA_GOOD()),
                                  std::make_shared<PartialDay>(ROUTES::DEFAULT, DEFAULT_GOOD()),
                                  std::make_shared<PartialDay>(ROUTES::DEFAULT_BAD, DEFAULT_BAD()),
                                  std::make_shared<PartialDay>(ROUTES::UNKNOWN, UNKNOWN_BAD()),
                              })};
    return days;
}

const std::vector<DayList::Days>& DAY_LIST::DayList_Group() {
    // The group gets its own copy of the day container, but the entries are shared pointers, so
    // both lead to the same `Day` objects.
    static const std::vector<DayList::Days> group{CHRISTMAS()};
    return group;
}

}  // namespace Nimbra::Config::ChristmasClassConstants
