/*
 * Derives the names of a route's scripts, checkpoints and room groups from the code and name in
 * its heading, and writes the table rows that tie them to days. Outline uses the same helpers
 * while it expands days and endings, so rooms and rows agree. Forks are counted from 0 in the
 * order of "forks=". AddRows looks at the rooms already in the tables, so it has to run after they
 * are added.
 */
#include "pack/route_plan.h"

#include <fmt/format.h>

#include <algorithm>

namespace Nimbra::Pack {
namespace {

constexpr char kRooms[] = "ChatroomTable";
constexpr char kPartyOpens[] = "12:00";

bool HasRooms(const DataTables& tables, const std::string& group) {
    return std::ranges::any_of(tables.Rows(kRooms), [&](const Row& row) { return row.Cells[0] == group; });
}

}  // namespace

RoutePlan::RoutePlan(const Paragraph& heading) : Where(heading.Where) {
    heading.Expect(2, {"forks=", "guests=", "trust-at-second"});
    Code = heading.Words[0];
    Name = heading.Words[1];
    guests = Text::Split(heading.Option("guests"), ',', Text::Empties::Remove);
    // This is a fork index: 1 puts "b2r" at the second fork beside "b2", and 2 puts it at the
    // third beside "b3".
    lastTrustFork = heading.HasFlag("trust-at-second") ? 1 : 2;
    const Strings days = Text::Split(heading.Option("forks"), ',');
    // The count is checked first, because the transform below writes one element of the fixed
    // array for each day.
    if (days.size() != forkDays.size()) Where.Fail("a route forks on three days: write forks=7,8,10");
    std::ranges::transform(days, forkDays.begin(), [this](const std::string& day) { return Where.Number(day); });
}

std::string RoutePlan::DayDigits(int day) {
    constexpr int kSecondPartStarts = 8;
    // Days 5 to 7 give "11" to "13", and days 8 to 11 give "21" to "24".
    return day < kSecondPartStarts ? fmt::format("1{}", day - kFirstDay + 1)
                                   : fmt::format("2{}", day - kSecondPartStarts + 1);
}

std::string RoutePlan::DayKey(int day) const { return Name + DayDigits(day).insert(1, "_"); }

std::string RoutePlan::Checkpoint(int day) const {
    constexpr const char* kEnds[] = {"b", "b2", "b3"};
    const auto fork = std::ranges::find(forkDays, day);
    // The place of the day among the forks picks the suffix: with forks=7,8,10 and code "y", day
    // 10 closes with "yb3".
    return fork == forkDays.end() ? "" : Code + kEnds[fork - forkDays.begin()];
}

std::string RoutePlan::ForkTime(const DataTables& tables, size_t fork) const {
    constexpr size_t kTime = 3, kCheckpoint = 11;
    const std::string checkpoint = Checkpoint(forkDays[fork]);
    for (const auto& room : tables.Rows(kRooms)) {
        if (room.Cells[kCheckpoint] == checkpoint) return room.Cells[kTime];
    }
    // Fail throws, so no value is returned here. An ending expanded before the room of its fork is
    // in the tables ends up on this line.
    Where.Fail(fmt::format("day {} needs a room with checkpoint={}, before the endings", forkDays[fork], checkpoint));
}

/// The last two days invite nobody, so that every exchange of letters can end before the party.
Strings RoutePlan::GuestsOf(int day) const {
    constexpr size_t kInvitingDays = 5;
    Strings share;
    for (size_t index = 0; index < guests.size(); ++index) {
        // Guests are dealt out in turn over days 5 to 9. Of seven guests, day 5 gets the first and
        // sixth, day 6 the second and seventh, and day 9 the fifth.
        if (kFirstDay + static_cast<int>(index % kInvitingDays) == day) share.push_back(guests[index]);
    }
    return share;
}

std::vector<RoutePlan::BadEnding> RoutePlan::BadEndings() const {
    // "b1" of code "y" and name "PELLARO" gives the route "yb", the file end "1b" and the group
    // PELLARO_BAD1. The list is built for each route because the fork of "b2r" depends on the
    // heading.
    return {{"b1", "b", "1b", "_BAD1", 0},
            {"b1r", "b_rp", "1rb", "_BAD1_RP", 0},
            {"b2", "b2", "2b", "_BAD2", 1},
            {"b3", "b3", "3b", "_BAD3", 2},
            {"b2r", "b2_rp", "2rb", "_BAD2_RP", lastTrustFork}};
}

std::optional<RoutePlan::BadEnding> RoutePlan::FindBadEnding(const std::string& kind) const {
    for (const auto& ending : BadEndings()) {
        if (ending.Kind == kind) return ending;
    }
    return std::nullopt;
}

Strings RoutePlan::Groups(const BadEnding& ending) const {
    return {Name + ending.KeyEnd, Name + ending.KeyEnd + "_EXTRA"};
}

void RoutePlan::AddRows(DataTables& tables) const {
    for (int day = kFirstDay; day <= kPartyDay; ++day) {
        const std::string number = std::to_string(day);
        tables.Add("DayTable", {Where, {Name, number, DayKey(day), Checkpoint(day).empty() ? "0" : "1"}});
        // The replay row never marks a checkpoint, and on the party day it points to the "_EXTRA"
        // group.
        tables.Add("DayTable",
                   {Where, {Name + "_EXTRA", number, DayKey(day) + (day == kPartyDay ? "_EXTRA" : ""), "0"}});
    }
    for (size_t fork = 0; fork < forkDays.size(); ++fork) AddFork(tables, fork);
    AddParty(tables);
}

/// The rooms after a fork that was passed stay on their day when a later fork is failed.
void RoutePlan::AddFork(DataTables& tables, size_t fork) const {
    const std::string parent = DayKey(forkDays[fork]);
    const std::string day = std::to_string(forkDays[fork]);
    Strings laterRoutes;
    for (const auto& ending : BadEndings()) {
        const std::string route = Code + ending.RouteEnd;
        // At the first fork of code "y" without "trust-at-second", this collects yb2, yb3 and
        // yb2_rp, while yb and yb_rp get rows of their own. At the last fork nothing is collected,
        // and the row below holds "null".
        if (ending.Fork > fork) laterRoutes.push_back(route);
        if (ending.Fork != fork) continue;
        tables.Add("PartialDayTable", {Where, {parent, day, route, Groups(ending).front(), "null"}});
        tables.Add("LastChatroomInfo", {Where, {route, Groups(ending).front()}});
    }
    // A day has rooms after its fork only if the story put some in its "_GOOD" group; otherwise no
    // onward row is added.
    if (const std::string onward = parent + "_GOOD"; HasRooms(tables, onward)) {
        const std::string others = laterRoutes.empty() ? "null" : Text::Join("|", laterRoutes);
        tables.Add("PartialDayTable", {Where, {parent, day, Code, onward, others}});
    }
}

/// A replayed party plays the ending in its row's normal column.
void RoutePlan::AddParty(DataTables& tables) const {
    const std::string group = DayKey(kPartyDay);
    const std::string normal = Name + "_NORMAL_END";
    const std::string good = Name + "_GOOD_END";
    const auto add = [&](const std::string& parent, const std::string& withFewGuests, const std::string& withEnough) {
        tables.Add("PartyroomTable", {Where, {parent, "0", kPartyOpens, kPartyOpens, withFewGuests, withEnough}});
    };
    add(group, normal, good);
    // These parents are the groups that ExpandEnding gives its replay headings, such as
    // PELLARO2_4_EXTRA_NORMAL_END. Both columns name the same ending, so the number of guests
    // makes no difference in a replay.
    add(group + "_EXTRA_NORMAL_END", normal, normal);
    add(group + "_EXTRA_GOOD_END", good, good);
    tables.Add("LastChatroomInfo", {Where, {Code, group}});
}

}  // namespace Nimbra::Pack
