/*
 * Works out which rooms a day shows in replay. GetExtraChatrooms sends the day to the April Fools
 * list, the Ivrel list or the ordinary one, and the last two give nothing outside replay. Both of
 * these start from the day's base rooms and then append the groups that cleared endings unlock, as
 * set out in the constant tables. The route comes from Extra::SelectRoute, so the same day gives
 * other rooms when that changes.
 */
#include "progress/chatroom_list/list_resolver.h"

#include <algorithm>
#include <array>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/day_list/day.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/route.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/append.h"
#include "progress/cloud/save/flags.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::ChatroomList {

namespace {

namespace Flags = Cloud::Save::Flags;
namespace Text = Platform::Text;
using Control::Extra;
using Control::Route;
using Control::Special;
using DataModel::NXDataTable;
using enum DataModel::eChatRoom;
using DataModel::eChatRoom;
using DayList::DayPtr;
namespace IVREL = Config::IvrelAfter::RouteScriptFileName;

// Keyed by day number, with the groups in the order they are appended. A day that is no key, such
// as 5, gets no rooms at all.
const std::map<int, std::vector<eChatRoom>> kIvrelAfterChatRooms{
    {1, {IVREL_AFTER_1, IVREL_AFTER_1_GOOD_1, IVREL_AFTER_1_GOOD_2}},
    {2, {IVREL_AFTER_2, IVREL_AFTER_2_GOOD_1, IVREL_AFTER_2_GOOD_2}},
    {3, {IVREL_AFTER_3}},
    {4, {IVREL_AFTER_4, IVREL_AFTER_4_GOOD_1, IVREL_AFTER_4_GOOD_2, IVREL_AFTER_4_GOOD_3}},
};

struct IvrelEnding {
    int day;
    std::string_view script;
    eChatRoom group;
};

constexpr IvrelEnding kIvrelEndings[]{
    {4, IVREL::GOOD_ENDING, IVREL_AFTER_4_GOOD_END_EXTRA}, {4, IVREL::NORMAL_ENDING, IVREL_AFTER_4_NORMAL_END_EXTRA},
    {4, IVREL::BAD_1, IVREL_AFTER_4_BAD_1_EXTRA},          {4, IVREL::BAD_1_RP, IVREL_AFTER_4_BAD_1_RP_EXTRA},
    {4, IVREL::BAD_2, IVREL_AFTER_4_BAD_2_EXTRA},          {4, IVREL::BAD_3, IVREL_AFTER_4_BAD_3_EXTRA},
    {2, IVREL::SAD_BAD_3, IVREL_AFTER_2_SAD_BAD_1_EXTRA},  {2, IVREL::SAD_BAD_4, IVREL_AFTER_2_SAD_BAD_2_EXTRA},
    {1, IVREL::SAD_BAD_1, IVREL_AFTER_1_SAD_BAD_EXTRA},    {1, IVREL::SAD_BAD_2, IVREL_AFTER_1_SAD_BAD_2_EXTRA},
};

// The good and normal endings have checks of their own. Any other script name goes to the
// bad-ending check, so a row of another kind needs a branch here first.
bool IsCleared(const IvrelEnding& ending) {
    if (ending.script == IVREL::GOOD_ENDING) return Route::IsClearIvrelAfterGoodEnding();
    if (ending.script == IVREL::NORMAL_ENDING) return Route::IsClearIvrelAfterNormalEnding();
    return Route::IsClearIvrelAfterBadEnding(std::string(ending.script));
}

// Stages of a character's story, since the same stage can fall on different day numbers for
// different characters. None matches no row of kBranches.
enum class BranchDay { None, First, Second, Tenth, Party };

/// The characters, in the order of `Branch::groups`.
constexpr std::string_view kCharacters = "ghjsuvy";

/// Rooms that a replayed day shows once one of some endings is cleared.
struct Branch {
    BranchDay day;
    /// Positions in `Extra::ClearedRoutes`, as digits.
    std::string_view endings;
    // Indexed by the character's position in kCharacters, so 'g' reads entry 0 and 'v' entry 5.
    // The order has to match, and an empty entry adds nothing for that character.
    std::array<std::optional<eChatRoom>, kCharacters.size()> groups;
};

constexpr auto none = std::nullopt;

// Rows are tried from top to bottom and each matching one appends its group, so row order is the
// order of the added rooms. Flag 6 reaches 'v' through a Second row of its own, and that column is
// empty in the Tenth row for 6.
constexpr Branch kBranches[]{
    {BranchDay::First,
     "01456",
     {DRAV1_3_GOOD, TORVANE1_3_GOOD, MIRELKA1_2_GOOD, CORVIN1_3_GOOD, UNKNOWN1_2_GOOD, TOLVEK1_3_GOOD,
      PELLARO1_3_GOOD}},
    {BranchDay::First,
     "2",
     {DRAV_BAD1, TORVANE_BAD1, MIRELKA_BAD1, CORVIN_BAD1_EXTRA, UNKNOWN_BAD1, TOLVEK_BAD1, PELLARO_BAD1}},
    {BranchDay::First,
     "3",
     {DRAV_BAD1_RP, TORVANE_BAD1_RP, MIRELKA_BAD1_RP, CORVIN_BAD1_RP_EXTRA, UNKNOWN_BAD1_RP, TOLVEK_BAD1_RP,
      PELLARO_BAD1_RP}},
    {BranchDay::Second,
     "0156",
     {DRAV2_2_GOOD, TORVANE2_1_GOOD, MIRELKA2_1_GOOD, CORVIN2_2_GOOD, UNKNOWN2_2_GOOD, TOLVEK2_2_GOOD,
      PELLARO2_1_GOOD}},
    {BranchDay::Second,
     "4",
     {DRAV_BAD2, TORVANE_BAD2_EXTRA, MIRELKA_BAD2, CORVIN_BAD2_EXTRA, UNKNOWN_BAD2, TOLVEK_BAD2, PELLARO_BAD2}},
    {BranchDay::Second, "6", {none, none, none, none, none, TOLVEK_BAD2_RP, none}},
    {BranchDay::Tenth,
     "01",
     {DRAV2_3_GOOD, TORVANE2_3_GOOD, MIRELKA2_3_GOOD, CORVIN2_3_GOOD, UNKNOWN2_3_GOOD, TOLVEK2_3_GOOD,
      PELLARO2_3_GOOD}},
    {BranchDay::Tenth,
     "5",
     {DRAV_BAD3, TORVANE_BAD3, MIRELKA_BAD3, CORVIN_BAD3_EXTRA, UNKNOWN_BAD3, TOLVEK_BAD3, PELLARO_BAD3}},
    {BranchDay::Tenth,
     "6",
     {DRAV_BAD2_RP, TORVANE_BAD2_RP, MIRELKA_BAD2_RP, CORVIN_BAD2_RP_EXTRA, UNKNOWN_BAD2_RP, none,
      PELLARO_BAD2_RP_EXTRA}},
    {BranchDay::Party,
     "1",
     {DRAV2_4_EXTRA_NORMAL_END, TORVANE2_4_EXTRA_NORMAL_END, MIRELKA2_4_EXTRA_NORMAL_END, CORVIN2_4_EXTRA_NORMAL_END,
      UNKNOWN2_4_EXTRA_NORMAL_END, TOLVEK2_4_EXTRA_NORMAL_END, PELLARO2_4_EXTRA_NORMAL_END}},
    {BranchDay::Party,
     "0",
     {DRAV2_4_EXTRA_GOOD_END, TORVANE2_4_EXTRA_GOOD_END, MIRELKA2_4_EXTRA_GOOD_END, CORVIN2_4_EXTRA_GOOD_END,
      UNKNOWN2_4_EXTRA_GOOD_END, TOLVEK2_4_EXTRA_GOOD_END, PELLARO2_4_EXTRA_GOOD_END}},
};

// Whether day 6 or 7 is First, and 8 or 9 is Second, depends on the character. For 'g' they are 7
// and 9, so day 8 gives None; for 'j' they are 6 and 8, so day 7 does.
BranchDay BranchDayOf(char character, int day) {
    const auto isOneOf = [character](std::string_view codes) {
        return codes.find(character) != std::string_view::npos;
    };
    if (day == (isOneOf("uj") ? 6 : 7)) return BranchDay::First;
    if (day == (isOneOf("gsvu") ? 9 : 8)) return BranchDay::Second;
    if (day == 11) return BranchDay::Party;
    return day == 10 ? BranchDay::Tenth : BranchDay::None;
}

void AppendGroup(Chatrooms& rooms, eChatRoom group) { Append(rooms, NXDataTable::GetChatroom(group)); }

void AppendAnotherStoryBranches(Chatrooms& rooms) {
    if (Route::IsPartipationRoute(Constants::ROUTES::TOLVEK)) AppendGroup(rooms, COMMON3_3_TOLVEK_GOOD);
    if (Route::IsPartipationRoute(Constants::ROUTES::UNKNOWN)) AppendGroup(rooms, COMMON3_3_UNKNOWN_GOOD);
    if (Route::GetCommonRouteClearCheck(Constants::ROUTES::COMMON_3)) AppendGroup(rooms, COMMON3_3_BAD);
}

void AppendCharacterBranches(Chatrooms& rooms, const DayPtr& day, char character) {
    const auto column = kCharacters.find(character);
    // A route whose first letter is no character code, such as one starting with 'c', gets no
    // branch rooms.
    if (column == std::string_view::npos) return;
    for (const Branch& branch : kBranches) {
        if (branch.day != BranchDayOf(character, day->Number) || !branch.groups[column]) continue;
        // One cleared ending is enough, and the group is added once however many are. In "01456"
        // the character '4' minus '0' tests flag 4, so an ending has to stay a single digit.
        if (std::ranges::any_of(branch.endings,
                                [](char ending) { return Flags::IsSet(Extra::ClearedRoutes, ending - '0'); })) {
            AppendGroup(rooms, *branch.groups[column]);
        }
    }
}

}  // namespace

Chatrooms ListResolver::GetExtraChatrooms(const DayPtr& day) {
    if (!day) return {};
    if (Special::IsAprilFoolsInExtra()) return Special::GetSpecialChatrooms({day}, true, true, false);
    // The Ivrel rooms are sorted here; GetExtraIvrelChatrooms by itself returns them in the order
    // appended.
    if (Special::IsIvrelAfterRoute(Extra::SelectRoute)) return SortedByGroup(GetExtraIvrelChatrooms(day));
    return GetExtraChatroomsOriginal(day);
}

Chatrooms ListResolver::GetExtraChatroomsOriginal(const DayPtr& day) {
    if (!day || !Extra::IsInExtra()) return {};
    ClearRooms();
    const std::string& route = Extra::SelectRoute;
    // Appends go to a copy of the day's list, so the day itself keeps its own rooms.
    Chatrooms rooms = day->Number == 1 ? CheckPrologueIncomingCallChatroom(route, day->Chatrooms) : day->Chatrooms;
    if (day->Number == Constants::DAYS_LIMIT::COMMON_MAX_DAY && Text::Contains(route, Constants::ROUTES::COMMON_3))
        AppendAnotherStoryBranches(rooms);
    if (!route.empty()) AppendCharacterBranches(rooms, day, route.front());
    return rooms;
}

Chatrooms ListResolver::GetExtraIvrelChatrooms(const DayPtr& day) {
    if (!day || !Extra::IsInExtra() || !kIvrelAfterChatRooms.contains(day->Number)) return {};
    ClearRooms();
    Chatrooms rooms;
    for (const eChatRoom group : kIvrelAfterChatRooms.at(day->Number)) AppendGroup(rooms, group);
    // Ending groups are appended after this filter, so FilterOutParty does not see them.
    rooms = FilterOutParty(std::move(rooms));
    for (const IvrelEnding& ending : kIvrelEndings) {
        if (ending.day == day->Number && IsCleared(ending)) AppendGroup(rooms, ending.group);
    }
    return rooms;
}

Chatrooms ListResolver::CheckPrologueIncomingCallChatroom(const std::string& route, Chatrooms rooms) {
    for (const auto& [routes, room] : Constants::CHATROOM::PROLOGUE_CHATROOM_GROUP()) {
        // Matching rooms go to the end of the list, whatever their start time. A null room is
        // passed over before its calls are read.
        if (routes.Contains(route) && room && (room->PhoneCall || room->AbsentPhoneCall)) rooms.push_back(room);
    }
    return rooms;
}

}  // namespace Nimbra::ChatroomList
