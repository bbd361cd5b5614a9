/*
 * Builds the April Fools timeline: one day of rooms, followed by one of three endings. The room
 * lists are made first, then wrapped in a day whose partial days pair each ending with a route
 * constant, and that day is put in a group of one. Each accessor keeps its result in a local
 * static, so the first call builds it, along with the lists that it depends on, and later calls
 * return the same object.
 */
#include "story_tables/config/april_fools_class_constants.h"

#include "foundation/config/route_constants.h"
#include "foundation/day_list/day.h"
#include "story_tables/config/archives/dialogue.h"
#include "story_tables/config/seasonal_rooms.h"

namespace Nimbra::Config::AprilFoolsClassConstants {

namespace {

namespace ROUTES = Constants::SPF_ROUTES;
using namespace Archives::DIALOGUE;
using ChatroomList::Chatrooms;
using DayList::Day;
using DayList::PartialDay;
using enum SeasonalRooms::Titles;

// Rows stand in time order. The heart holder has section "-1" instead of a place in the count from
// 1 to 9, and shares 16:21 with room 7, which it follows. Only room 9 names a checkpoint.
Chatrooms BuildFirstDay() {
    const SeasonalRooms day(SPECIAL_APRILFOOLS, "aprilfools.title.");
    return {
        day.Room({"1", "00:00", "g", "s", Chat, "1_1_s"}),
        day.Room({"2", "3:29", "gjy", "", Both, "2_2_y", "g"}),
        day.Room({"3", "7:07", "g", "h", Chat, "3_3_g", "", "3_3_g_a"}),
        day.Room({"4", "10:26", "gs", "y", Both, "", "ghy"}),
        day.Room({"5", "12:31", "g", "j", Both, "5_5_g", "g"}),
        day.Room({"6", "14:06", "gs", "h", Chat, "6_6_j"}),
        day.Room({"7", "16:21", "g", "hj", Both, "", "g"}),
        day.HeartHolder("-1", "16:21", {{"7h", 9}, {"7s", 14}, {"7y", 9}, {"7j", 9}}),
        day.Room({"8", "18:13", "g", "y", Chat, "8_8_h"}),
        day.Room({"9", "19:47", "g", "u", Chat, "9_9_g", "", "", ROUTES::CHECKPOINT::APRILFOOLS_DAY1}),
    };
}

/// A title card and the two last rooms.
Chatrooms Ending(const SeasonalRooms& ending, const char* cardTitle, const SeasonalRooms::Row& tenth,
                 const SeasonalRooms::Row& eleventh) {
    // The card comes first because its 21:07 precedes the 21:19 of the tenth room in the three
    // endings. Its fields are named since it skips some that the positional rows fill.
    return {ending.Room({.section = "-1", .time = "21:07", .participants = "s", .titles = Chat, .titleKey = cardTitle}),
            ending.Room(tenth), ending.Room(eleventh)};
}

}  // namespace

const Chatrooms& CHATROOM_LIST::FIRST_DAY() {
    // A namespace-scope list could be built before the script pointers in dialogue.cpp are
    // initialized, and would then copy null pointers. A local static waits for the first call, and
    // C++ makes that initialization happen once even with several threads.
    static const Chatrooms rooms = BuildFirstDay();
    return rooms;
}

const Chatrooms& CHATROOM_LIST::GOOD_ENDING() {
    static const Chatrooms rooms =
        Ending({SPECIAL_APRILFOOLS_GOOD_END, "aprilfools.good.title."}, "ending.foolsGood",
               {"10", "21:19", "s", "", Both, "", "g"}, {"11", "23:50", "yjhs", "g", Both, "", "hgsyj"});
    return rooms;
}

const Chatrooms& CHATROOM_LIST::NORMAL_ENDING() {
    // The card key ends in _1 here and in _2 for the bad ending. The tenth room is the same row in
    // both, so apart from the script and title prefix they part at the eleventh, with "hgsyj" here
    // and "g" there.
    static const Chatrooms rooms =
        Ending({SPECIAL_APRILFOOLS_NOMAL_END, "aprilfools.nomal.title."}, "ending.foolsNormal_1",
               {"10", "21:19", "g", "", Chat}, {"11", "23:50", "hgsyj", "", Chat});
    return rooms;
}

const Chatrooms& CHATROOM_LIST::BAD_ENDING() {
    static const Chatrooms rooms = Ending({SPECIAL_APRILFOOLS_BAD_END, "aprilfools.bad.title."}, "ending.foolsNormal_2",
                                          {"10", "21:19", "g", "", Chat}, {"11", "23:50", "g", "", Both, "", "g"});
    return rooms;
}

const DayList::Days& DAY_LIST::APRILFOOLS() {
    using namespace CHATROOM_LIST;
    // Building the day calls the four list accessors, so the first use of the timeline builds the
    // three endings too, whichever route is being played.
    static const DayList::Days days{
        std::make_shared<Day>(1, FIRST_DAY(),
                              DayList::PartialDays{
                                  std::make_shared<PartialDay>(ROUTES::DEFAULT_BAD, BAD_ENDING()),
                                  std::make_shared<PartialDay>(ROUTES::DEFAULT_GOOD, GOOD_ENDING()),
                                  std::make_shared<PartialDay>(ROUTES::DEFAULT_NOMAL, NORMAL_ENDING()),
                              })};
    return days;
}

const std::vector<DayList::Days>& DAY_LIST::DayList_Group() {
    // The vector holds its own copy of the Days value, taken once, so the group is not a view of
    // what APRILFOOLS returns.
    static const std::vector<DayList::Days> group{APRILFOOLS()};
    return group;
}

}  // namespace Nimbra::Config::AprilFoolsClassConstants
