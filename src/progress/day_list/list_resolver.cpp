/*
 * Builds the list of story days for the route being played or replayed, cuts it to the open ones,
 * and finds days and rooms in it. A replay takes its route from Extra::SelectRoute, a running game
 * from the current slot. The selection methods work on the list that GetDays cuts by time, while
 * the search for hacker rooms takes it whole. The selected day is kept between calls.
 */
#include "progress/day_list/list_resolver.h"

#include <algorithm>
#include <span>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/day_list/day.h"
#include "foundation/day_list/partial_day.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/append.h"
#include "progress/cloud/manager.h"
#include "story_tables/config/april_fools_class_constants.h"
#include "story_tables/config/christmas_class_constants.h"

namespace Nimbra::DayList {

namespace {

namespace Text = Platform::Text;
using ChatroomList::Chatrooms;
using Cloud::Manager;
using Control::Extra;
using Control::Special;
using DataModel::eDays;
using DataModel::NXDataTable;
namespace ROUTES = Constants::ROUTES;

// Day 12 itself stays in a filtered replay list; only higher numbers are dropped.
constexpr int kLastReplayDay = 12;

// Empty means that nothing was selected yet. A null day that was set counts as a selection and is
// returned as null.
std::optional<DayPtr> selectedDay;

/// The days that follow the common ones on the routes of a group.
struct RouteDays {
    Constants::TextList routes;
    eDays played;
    eDays replayed;
};

// Returns the first row whose group lists the route, or null when no row does. The row lives in a
// static table, so the pointer stays valid.
const RouteDays* FindRouteDays(const std::string& route) {
    static const RouteDays table[]{
        {ROUTES::PELLARO_GROUP, eDays::PELLARO, eDays::PELLARO_EXTRA},
        {ROUTES::MIRELKA_GROUP, eDays::MIRELKA, eDays::MIRELKA_EXTRA},
        {ROUTES::DRAV_GROUP, eDays::DRAV, eDays::DRAV_EXTRA},
        {ROUTES::TORVANE_GROUP, eDays::TORVANE, eDays::TORVANE_EXTRA},
        {ROUTES::CORVIN_GROUP, eDays::CORVIN, eDays::CORVIN_EXTRA},
        {ROUTES::TOLVEK_GROUP, eDays::TOLVEK, eDays::TOLVEK_EXTRA},
        {ROUTES::UNKNOWN_GROUP, eDays::UNKNOWN, eDays::UNKNOWN_EXTRA},
        {{ROUTES::COMMON1_BAD}, eDays::COMMON1_BAD, eDays::COMMON1_BAD},
        {{ROUTES::COMMON2_BAD}, eDays::COMMON2_BAD, eDays::COMMON2_BAD},
    };
    const auto found = std::ranges::find_if(table, [&](const RouteDays& row) { return row.routes.Contains(route); });
    return found == std::end(table) ? nullptr : found;
}

using DaysByMark = std::pair<const char*, eDays>;

// The order of the rows decides, not the place of the mark in the route: a route with both "c2"
// and "v" gets COMMON2. The letters here choose the common days that come before a route's own, so
// "h" means COMMON2 in this table but TORVANE in the next.
constexpr DaysByMark kCommonDays[]{{"c2", eDays::COMMON2}, {"h", eDays::COMMON2}, {"s", eDays::COMMON2},
                                   {"c3", eDays::COMMON3}, {"v", eDays::COMMON3}, {"u", eDays::COMMON3}};
constexpr DaysByMark kCharacterDays[]{{"h", eDays::TORVANE}, {"g", eDays::DRAV},    {"y", eDays::PELLARO},
                                      {"s", eDays::CORVIN},  {"j", eDays::MIRELKA}, {"v", eDays::TOLVEK},
                                      {"u", eDays::UNKNOWN}};

/// The days of the first mark that the route contains, else those of the casual story.
const Days& DaysOfFirstMark(std::span<const DaysByMark> table, const std::string& route) {
    const auto found =
        std::ranges::find_if(table, [&](const DaysByMark& row) { return Text::Contains(route, row.first); });
    return NXDataTable::GetDay(found == table.end() ? eDays::COMMON1 : found->second);
}

// Christmas is the fallback for whatever is neither of the other two, so callers must first make
// sure that the route is a special one.
const Days& SpecialDayTable(const std::string& route) {
    if (Special::IsAprilFoolsRoute(route)) return Config::AprilFoolsClassConstants::DAY_LIST::APRILFOOLS();
    if (Special::IsIvrelAfterRoute(route)) return NXDataTable::GetDay(eDays::IVREL_AFTER);
    return Config::ChristmasClassConstants::DAY_LIST::CHRISTMAS();
}

// Special routes are tested first. On a common route the second character picks the story: "1"
// gives COMMON1, "3" gives COMMON3 with nothing appended, and the rest give COMMON2.
Days ReplayDays(const std::string& route) {
    if (Special::CheckSpecialRouteInExtra()) return Special::GetReloadDayList(SpecialDayTable(route));
    if (Text::Contains(route, ROUTES::COMMON_BASE_CHAR)) {
        const std::string story = route.substr(1, 1);
        if (story == "3") return NXDataTable::GetDay(eDays::COMMON3);
        return ListResolver::AppendExtraRouteDays(NXDataTable::GetDay(story == "1" ? eDays::COMMON1 : eDays::COMMON2),
                                                  route);
    }
    if (Text::Contains(route, ROUTES::FIRSTDAY_BASE_CHAR)) {
        return NXDataTable::GetDay(Text::Contains(route, ROUTES::FIRST_DAY_AS) ? eDays::FIRST_DAY_AS_EXTRA
                                                                               : eDays::FIRST_DAY_EXTRA);
    }
    // A replayed character route starts from an empty list, so it shows its own days without the
    // common ones. A route that no row lists yields no days.
    return ListResolver::AppendExtraRouteDays({}, route);
}

Days PlayedDays() {
    // Without a signed-in player and a loaded slot there is no route to read, so the list is
    // empty.
    if (!Manager::IsLoggedIn() || !Manager::Player || !Manager::Player->CurrentSaveState) return {};
    const std::string route = Manager::GetCurrentRoute();
    if (Special::CheckSpecialRoute()) return Special::GetReloadDayList(SpecialDayTable(route));
    // The common days come first and the route's own follow, so the list runs in playing order.
    return ListResolver::AppendRouteDays(DaysOfFirstMark(kCommonDays, route), route);
}

void AddHackerRooms(const Chatrooms& candidates, Chatrooms& rooms) {
    std::ranges::copy_if(candidates, std::back_inserter(rooms), [](const auto& room) { return room->OnHackerEffect; });
}

}  // namespace

DayPtr ListResolver::SelectedDay() {
    if (selectedDay) return *selectedDay;
    const Days& days = NXDataTable::GetDay(eDays::COMMON1);
    return days.empty() ? nullptr : days.front();
}

void ListResolver::SetSelectedDay(const DayPtr& day) { selectedDay = day; }

void ListResolver::SetLastDayAsSelected() {
    const Days days = GetDays(true);
    // With no open day the earlier selection stays.
    if (!days.empty()) SetSelectedDay(days.back());
}

DayPtr ListResolver::ResolveNextFromSelected() {
    const Days days = GetDays(true);
    auto day = std::ranges::find_if(days, [](const DayPtr& open) { return open->Equals(SelectedDay()); });
    // The first test keeps the iterator from moving past the end, and the increment in the second
    // moves it to the following day. With three open days, a selected second gives the third; a
    // selected third, or a day that is not open, gives null.
    return day == days.end() || ++day == days.end() ? nullptr : *day;
}

Days ListResolver::GetDays(bool filterByTime) {
    const bool isReplay = Extra::IsInExtra();
    Days days = isReplay ? ReplayDays(Extra::SelectRoute) : PlayedDays();
    if (!filterByTime || days.empty()) return days;

    // A replay has a fixed limit, while a running game is held back by elapsed days and
    // checkpoints.
    const int lastDay = isReplay ? kLastReplayDay : ReAlignDayNumberForCheckPoint(days);
    std::erase_if(days, [lastDay](const DayPtr& day) { return day->Number > lastDay; });
    return days;
}

int ListResolver::ReAlignDayNumberForCheckPoint(const Days& days) {
    int limit = Manager::CalculateElapsedDays(true);
    // Takes the first match in list order, so the list must ascend for this to be the earliest
    // unpassed checkpoint. With 8 days elapsed and day 5 unpassed, the limit becomes 5: the
    // checkpoint day stays open and days 6 to 8 close.
    const auto held = std::ranges::find_if(
        days, [&](const DayPtr& day) { return day->Number <= limit && day->NotPassedRouteCheckDay(); });
    // A held day numbered below 1 does not lower the limit.
    if (held != days.end() && (*held)->Number >= 1) limit = (*held)->Number;
    return std::clamp(limit, 1, Constants::DAYS_LIMIT::ORIGINAL_MAX_DAY);
}

// The list is taken by value, so appending leaves the caller's table as it is. A route that no row
// lists gets its list back unchanged.
Days ListResolver::AppendRouteDays(Days days, const std::string& route) {
    if (const RouteDays* row = FindRouteDays(route)) Append(days, NXDataTable::GetDay(row->played));
    return days;
}

Days ListResolver::AppendExtraRouteDays(Days days, const std::string& route) {
    if (const RouteDays* row = FindRouteDays(route)) Append(days, NXDataTable::GetDay(row->replayed));
    return days;
}

DayPtr ListResolver::GetSpecialDay(int position, const std::optional<std::string>& route) {
    const std::string code = route.value_or(Extra::IsInExtra() ? Extra::SelectRoute : Manager::GetCurrentRoute());
    // SpecialDayTable would answer an ordinary route with the Christmas days, so such a route has
    // to end here.
    if (!Special::IsChristmasRoute(code) && !Special::IsAprilFoolsRoute(code) && !Special::IsIvrelAfterRoute(code))
        return nullptr;
    // Reads the plain table, without the GetReloadDayList step that GetDays applies to special
    // routes, so `position` refers to the table's own order.
    const Days& days = SpecialDayTable(code);
    return position >= 0 && position < std::ssize(days) ? days[position] : nullptr;
}

// A route without a listed mark gets the COMMON1 days. One with several marks follows the row
// order, so "h" wins over "g".
Days ListResolver::GetDayForName(const std::string& route) { return DaysOfFirstMark(kCharacterDays, route); }

Chatrooms ListResolver::FindHackerChatrooms() {
    Chatrooms rooms;
    // Unfiltered, so rooms of days that are not open yet are found too. Each day gives its own
    // rooms first, then those of its partial days.
    for (const auto& day : GetDays(false)) {
        AddHackerRooms(day->Chatrooms, rooms);
        AddPartialHackerChatroom(day->PartialDays, rooms);
    }
    return rooms;
}

// Appends to `rooms` and keeps what is already there, which lets the caller gather over several
// days.
void ListResolver::AddPartialHackerChatroom(const PartialDays& partialDays, Chatrooms& rooms) {
    for (const auto& part : partialDays) AddHackerRooms(part->Chatrooms, rooms);
}

}  // namespace Nimbra::DayList
