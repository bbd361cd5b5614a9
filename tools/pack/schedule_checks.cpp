#include "pack/schedule_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "foundation/config/route_constants.h"
#include "foundation/config/story_constants.h"
#include "pack/writing_checks.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Pack {
namespace {

namespace Names = Config::Constants::NAMES;

constexpr char kRooms[] = "ChatroomTable";
/// The columns of a room's row.
constexpr size_t kGroup = 0, kScript = 1, kSection = 2, kTime = 3, kTitle = 6, kCall = 7, kStoryTitle = 8,
                 kMissedCall = 13;
constexpr size_t kMemberColumns[] = {4, 5, 9};
/// The game counts the rooms of a day past this one as this one when it looks for a call window.
constexpr int kLastCountedRoom = 17;

/// "8g" is room 8 on one route. A negative section marks a replay row that stands for another room.
std::optional<int> RoomNumber(const std::string& section) {
    if (section.starts_with('-')) return std::nullopt;
    if (const auto number = Text::ParseInt(section)) return number;
    return Text::ParseInt(section.substr(0, section.size() - 1));
}

int Minutes(const std::string& time) {
    const Strings parts = Text::Split(time, ':');
    return Text::ParseInt(parts[0]).value_or(0) * 60 + Text::ParseInt(parts[1]).value_or(0);
}

/// The chat names each member by a text of their code, and a code without one is nobody.
void CheckMembers(const PackJob& job) {
    for (const auto& [place, cells] : job.Tables.Rows(kRooms)) {
        for (const size_t column : kMemberColumns) {
            if (cells[column] == "null") continue;
            for (const auto& code : Text::Split(cells[column], '|')) {
                if (!job.Texts.Has("name." + code)) place.Fail(NoMember(code, job.Texts, ""));
            }
        }
    }
}

/// The room groups that a day lists.
std::set<std::string> DayGroups(const DataTables& tables) {
    std::set<std::string> groups;
    for (const auto& row : tables.Rows("DayTable")) groups.insert(row.Cells[2]);
    for (const auto& row : tables.Rows("PartialDayTable")) groups.insert({row.Cells[0], row.Cells[3]});
    return groups;
}

/// The game lists a day's rooms in their order and opens each at its time, so a room that opens no later than the one
/// above it leaves that one missed at once, or opens before it.
void CheckDays(const DataTables& tables) {
    namespace Limits = Config::Constants::DAYS_LIMIT;
    for (const auto& [place, cells] : tables.Rows("DayTable")) {
        const int day = place.Number(cells[1]);
        if (day < 1 || day > Limits::ORIGINAL_MAX_DAY) {
            place.Fail(fmt::format("there is no day {}: the days of a story are numbered 1 to {}", day,
                                   Limits::ORIGINAL_MAX_DAY));
        }
    }
    const std::set<std::string> days = DayGroups(tables);
    std::map<std::string, const Row*> above;
    for (const auto& row : tables.Rows(kRooms)) {
        const auto& [place, cells] = row;
        if (!days.contains(cells[kGroup]) || !RoomNumber(cells[kSection])) continue;
        // A room of a story part alone shows the story's title.
        if (cells[kTitle] == "null" && cells[kStoryTitle] == "null") {
            place.Fail(
                "the room has no title, and the list of rooms would show none: write \"title Name | 이름 | Nombre | "
                "名稱\" below the room's heading");
        }
        const Row*& last = above[cells[kGroup]];
        if (last && Minutes(cells[kTime]) <= Minutes(last->Cells[kTime])) {
            const bool same = cells[kTime] == last->Cells[kTime];
            place.Fail(fmt::format(
                "this room opens at {}, {} room {} above it{}, at {}:{}: give each room of a day a later time than "
                "the one above it, in the order in which they are played",
                cells[kTime], same ? "as" : "before", last->Cells[kSection], same ? " does" : "", last->Where.File,
                last->Where.Line));
        }
        last = &row;
    }
}

/// A missed room's call rings when the next room opens, so a window for that call alone holds only if it holds a
/// later room of the day. A call that also rings after a played room can be missed there too.
void CheckReturnWindows(const DataTables& tables) {
    std::map<std::string, std::string> scriptNames;
    for (const auto& row : tables.Rows("DialogueScriptTable")) scriptNames.emplace(row.Cells[0], row.Cells[1]);
    std::map<std::string, std::vector<const Row*>> roomsOfScript;
    for (const auto& row : tables.Rows(kRooms)) {
        if (RoomNumber(row.Cells[kSection])) roomsOfScript[scriptNames[row.Cells[kScript]]].push_back(&row);
    }
    for (const auto& [place, cells] : tables.Rows("CallWindowTable")) {
        const auto& [kind, day, window] = std::tie(cells[0], cells[1], cells[2]);
        const auto& rooms = roomsOfScript[day];
        const auto rings = [&](size_t column) {
            return [&, column](const Row* room) { return room->Cells[column] == window; };
        };
        if (kind != "return" || std::ranges::any_of(rooms, rings(kCall))) continue;
        const Strings ends = Text::Split(window, '_');
        const int start = RoomNumber(ends[0]).value_or(0), end = Text::ParseInt(ends[1]).value_or(0);
        for (const Row* missed : rooms | std::views::filter(rings(kMissedCall))) {
            const int room = *RoomNumber(missed->Cells[kSection]);
            std::set<int> later;
            for (const Row* other : rooms) {
                if (const int number = *RoomNumber(other->Cells[kSection]); number > room) later.insert(number);
            }
            const auto holds = [&](int number) {
                const int counted = std::min(number, kLastCountedRoom);
                return start <= counted && counted <= end;
            };
            if (std::ranges::any_of(later, holds)) continue;
            const std::string fault = fmt::format(
                "the return window {} never holds: when room {} is missed its call rings only as the next room opens",
                window, room);
            if (later.empty()) {
                place.Fail(fmt::format(
                    "{}, and no room of {} follows it, so by then the next day's windows count and the call cannot "
                    "be returned: leave this row out, or give the missed-call= to an earlier room",
                    fault, day));
            }
            place.Fail(
                fmt::format("{}, room {}: write a window that holds room {}, such as {}_{}_{}, for the call and "
                            "its row",
                            fault, *later.begin(), *later.begin(), room, *later.begin(), ends[2]));
        }
    }
}

const Strings& PhoneContacts() {
    static const Strings contacts = [] {
        Strings codes;
        for (const auto* list : {&Names::CONTACT_ORIGINAL_CHARACTERS, &Names::CONTACT_ANOTHER_CHARACTERS,
                                 &Config::IvrelAfter::CONTACT_CALL_CHARACTERS}) {
            for (const auto& code : *list) {
                if (code != Names::HIDDEN && std::ranges::count(codes, code) == 0) codes.push_back(code);
            }
        }
        return codes;
    }();
    return contacts;
}

}  // namespace

void CheckSchedule(const PackJob& job) {
    CheckMembers(job);
    CheckDays(job.Tables);
    CheckReturnWindows(job.Tables);
}

bool IsPhoneContact(const std::string& code) {
    // A call to x also finds the windows of u, and the restricted call has a window of its own.
    return std::ranges::count(PhoneContacts(), code) > 0 || code == Names::UNKNOWN || code == Names::CALL_RESTRICTION;
}

std::string NoPhoneContact(const std::string& code) {
    return fmt::format(
        "{} is no phone contact, and the call can never be placed: the player phones {}, and reaches {} through {}",
        code, Text::Join(" ", PhoneContacts()), Names::UNKNOWN, Names::SOREL);
}

}  // namespace Nimbra::Pack
