/*
 * Works out which chatrooms are open at the player's local game time, and which of them comes
 * next, was seen last or is forced. GetChatrooms joins a day's rooms with those of the current
 * route, sorts them and sends them through TimeFilter; GetAvailableChatrooms does so for a run of
 * days, and most lookups search its result. NewRoom and OldRoom are shared state: GetChatrooms
 * clears them and the filter may set them again, so even a plain lookup can change them. ShownRoom
 * outlasts those resets.
 */
#include "progress/chatroom_list/list_resolver.h"

#include <algorithm>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/day_list/day.h"
#include "foundation/day_list/partial_day.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/special.h"
#include "platform/date_time.h"
#include "platform/text.h"
#include "progress/append.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/day_list/list_resolver.h"
#include "progress/time_zone/tracker.h"
#include "story_tables/config/arbiter.h"

namespace Nimbra::ChatroomList {

namespace {

namespace Text = Platform::Text;
using Cloud::Manager;
using Cloud::SubManager::DialogueScriptSystem;
using Control::GamePlay;
using Control::Special;
using DataModel::eChatRoom;
using DataModel::eDays;
using DataModel::NXDataTable;
using Platform::DateTime;
using Platform::TimeSpan;
using TimeZone::Tracker;
using DayResolver = DayList::ListResolver;
using DayList::DayPtr;

/// Nothing follows these groups of the Ivrel after story.
const Constants::TextList kIvrelBadEndings{
    "IVREL_AFTER_4_BAD_1",     "IVREL_AFTER_4_BAD_1_RP",  "IVREL_AFTER_4_BAD_2",     "IVREL_AFTER_4_BAD_3",
    "IVREL_AFTER_1_SAD_BAD_1", "IVREL_AFTER_1_SAD_BAD_2", "IVREL_AFTER_2_SAD_BAD_1", "IVREL_AFTER_2_SAD_BAD_2"};

// Null without a player, which the callers take as a room that was not played.
std::shared_ptr<Cloud::Save::Script> ScriptOf(const ChatroomPtr& room) {
    return Manager::Player ? Manager::Player->GetCloudScriptByChatroom(room) : nullptr;
}

bool IsSeen(const ChatroomPtr& room) {
    const auto script = ScriptOf(room);
    return script && script->Seen;
}

/// A party room has no script, and so equals nothing but is still itself.
bool IsSameRoom(const ChatroomPtr& room, const ChatroomPtr& other) { return room == other || room->Equals(other); }

// Null only when there are no rooms; when none passes the test, the last one stands in.
template <class Test>
ChatroomPtr FirstOrLast(const Chatrooms& rooms, Test test) {
    const auto found = std::ranges::find_if(rooms, test);
    if (found != rooms.end()) return *found;
    return rooms.empty() ? nullptr : rooms.back();
}

// Searches from the back and, unlike FirstOrLast, gives null when no room passes.
template <class Test>
ChatroomPtr LastThat(const Chatrooms& rooms, Test test) {
    const auto found = std::find_if(rooms.rbegin(), rooms.rend(), test);
    return found == rooms.rend() ? nullptr : *found;
}

ChatroomPtr FirstRoomOf(eChatRoom group) {
    const Chatrooms rooms = NXDataTable::GetChatroom(group);
    return rooms.empty() ? nullptr : rooms.front();
}

// The lists are tried in the order given, and the first day with the number wins, even if it has
// no rooms.
Chatrooms RoomsOfDayNumber(int number, std::initializer_list<eDays> dayLists) {
    for (const eDays days : dayLists) {
        for (const auto& day : NXDataTable::GetDay(days)) {
            if (day->Number == number) return day->Chatrooms;
        }
    }
    return {};
}

/// Walks one day's rooms in order and keeps those that are open.
class TimeFilter {
public:
    // Made for a single run, since the open rooms and the previous room build up in its fields.
    explicit TimeFilter(DateTime now) : now(now) {}

    Chatrooms Run(const Chatrooms& rooms, bool useExtra) {
        const bool isIvrelAfter = Special::IsIvrelAfterRoute();
        const bool isOrdinary = !Special::CheckSpecialRoute() && !isIvrelAfter;
        for (const auto& room : rooms) {
            // A checkpoint not yet passed closes everything behind it, while the room that holds
            // it has already had its turn.
            if (previous && !previous->HasPassedRouteCheckpoint()) break;
            // Leaves previous as it was, so a skipped room never counts as the one before.
            if (!useExtra && Text::Contains(room->Section, "-")) continue;

            if (room->AsParty()) {
                // Party rooms open whatever the time, once the walk reaches them.
                open.push_back(room);
            } else if (room->Day == 1 && isOrdinary) {
                VisitOnFirstDay(room);
            } else if (isIvrelAfter && previous && kIvrelBadEndings.Contains(previous->ChatRoomName)) {
                break;
            } else {
                Visit(room);
            }
            // Set even for a room that is not due yet, so previous is the neighbour in the day's
            // order and not the last open room.
            previous = room;
        }
        return open;
    }

private:
    DateTime Opening(const ChatroomPtr& room) const { return room->ConvertStartTimeToLocalDateTime(start); }

    // Tells whether the room was added; one that is already open is not added twice.
    bool TakeIfDue(const ChatroomPtr& room) {
        if (Opening(room) > now || ListResolver::ChatroomAlreadyExists(open, room)) return false;
        open.push_back(room);
        return true;
    }

    /// A new player gets the rooms after the start, and the one room just before it.
    void VisitOnFirstDay(const ChatroomPtr& room) {
        if (Opening(room) <= start) return;
        ListResolver::TrackChatrooms(now, Opening(room), room, previous);
        // With a start at 14:10 and rooms at 14:00 and 15:00, reaching the second room opens the
        // first, even while the second is still to come. The flag falls back to false one room
        // later; from then on it is the check for existing rooms in TakeIfDue that prevents
        // doubles.
        previousAdded = previous && !previousAdded && TakeIfDue(previous);
        TakeIfDue(room);
    }

    void Visit(const ChatroomPtr& room) {
        if (Opening(room) > now) return;
        // A room that opened before the game's start is listed but never announced as new.
        if (Opening(room) > start) ListResolver::TrackChatrooms(now, Opening(room), room, previous);
        open.push_back(room);
    }

    const DateTime now;
    const DateTime start = Manager::GetGameLocalStartTime();
    Chatrooms open;
    ChatroomPtr previous;
    bool previousAdded = false;
};

}  // namespace

// The first room alone decides whether the groups count. The sort is stable, so that rooms of one
// group keep their order, and route rooms appended at the end move to their group: 1, 2, 1 becomes
// 1, 1, 2.
Chatrooms ListResolver::SortedByGroup(Chatrooms rooms) {
    if (!rooms.empty() && rooms.front()->GroupId != 0)
        std::ranges::stable_sort(rooms, {}, [](const auto& room) { return room->GroupId; });
    return rooms;
}

// The day must not be null. Without a save state there is no route to go by, and the day's own
// rooms are all.
Chatrooms ListResolver::RoomsOnCurrentRoute(const DayPtr& day) {
    const bool hasSlot = Manager::Player && Manager::Player->CurrentSaveState;
    return SortedByGroup(hasSlot ? AppendRouteChatrooms(day, day->Chatrooms, Manager::GetCurrentRoute())
                                 : day->Chatrooms);
}

// Without filterByTime, useExtra has no effect and NewRoom and OldRoom stay empty. A null day
// returns before they are cleared.
Chatrooms ListResolver::GetChatrooms(const DayPtr& day, bool useExtra, bool filterByTime) {
    if (!day) return {};
    ClearRooms();
    const Chatrooms rooms = RoomsOnCurrentRoute(day);
    return filterByTime ? FilterRooms(rooms, useExtra, day, 0) : rooms;
}

// addDay moves the clock on by whole days, so that a coming day can be judged as if it were here.
Chatrooms ListResolver::FilterRooms(const Chatrooms& rooms, bool useExtra, const DayPtr& thisDay, int addDay) {
    if (GamePlay::InTestingMode) return {};
    const Chatrooms open = TimeFilter(Tracker::GetLocalGameTime().AddDays(addDay)).Run(rooms, useExtra);
    // A player who starts after the last room of the first day would otherwise see an empty list.
    if (open.empty() && thisDay && thisDay->Number == 1 && !rooms.empty()) return {rooms.back()};
    return open;
}

Chatrooms ListResolver::AppendRouteChatrooms(const DayPtr& day, Chatrooms rooms, const std::string& route) {
    const std::string code = Text::Trim(Text::ToLower(route));
    for (const auto& part : day->PartialDays) {
        if (!part->HasMatchingRoute(code)) continue;
        Append(rooms, part->Chatrooms);
        // Elsewhere the first matching part is enough; the Ivrel after story joins every part that
        // matches.
        if (!Special::IsIvrelAfterRoute()) break;
    }
    return rooms;
}

void ListResolver::TrackChatrooms(DateTime now, DateTime roomTime, const ChatroomPtr& room,
                                  const ChatroomPtr& previousRoom) {
    // Whole minutes are compared, so 10:05:59 matches a room of 10:05:01. A room is therefore new
    // only during the minute in which it opens, and a later match replaces an earlier one.
    if (now.Ticks() / TimeSpan::TicksPerMinute != roomTime.Ticks() / TimeSpan::TicksPerMinute) return;
    NewRoom = room;
    OldRoom = previousRoom;
}

void ListResolver::ClearRooms() { NewRoom = OldRoom = nullptr; }

Chatrooms ListResolver::GetAvailableChatrooms(bool ignorePartyRooms) {
    Chatrooms open;
    // Each call clears the tracked rooms, so afterwards NewRoom and OldRoom speak of the last day
    // walked only.
    for (const auto& day : DayResolver::GetDays(true)) Append(open, GetChatrooms(day, false, true));
    if (ignorePartyRooms) open = FilterOutParty(std::move(open));

    const bool hidesPassedStories = Special::CheckSpecialRoute() && !Special::IsIvrelAfterRoute();
    const std::string route = Manager::GetCurrentRoute();
    Chatrooms rooms;
    for (const auto& room : open) {
        // On these routes a dummy story room disappears once the room after it was seen.
        if (hidesPassedStories && room->IsDummyStoryChatroom() && IsSeen(GetNextChatroomOfChatroom(room))) continue;
        rooms.push_back(room);
        // The route's last room is still included; whatever was open after it is cut off.
        if (Config::Arbiter::IsLastChatroom(route, room)) break;
    }
    return rooms;
}

// Takes no account of time and leaves NewRoom and OldRoom alone, so GetNextChatroomOfChatroom can
// be called in the middle of other work.
Chatrooms ListResolver::GetAllChatrooms() {
    Chatrooms rooms;
    for (const auto& day : DayResolver::GetDays(false)) Append(rooms, RoomsOnCurrentRoute(day));
    return rooms;
}

// Stops at today by comparing days, so if today is not among them, the rooms of all of them are
// returned.
Chatrooms ListResolver::GetAllPreviousChatrooms(const DayList::Days& days, const DayPtr& today) {
    Chatrooms rooms;
    if (!today || today->Number <= 1) return rooms;
    for (const auto& day : days) {
        if (day->Equals(today)) break;
        Append(rooms, GetChatrooms(day, false, true));
    }
    return rooms;
}

// Gives back the room itself when it is the last or is not found, so callers get no null for a
// real room and must compare if they need to know.
ChatroomPtr ListResolver::GetNextChatroomOfChatroom(const ChatroomPtr& room) {
    const Chatrooms rooms = GetAllChatrooms();
    auto found = std::ranges::find_if(rooms, [&](const ChatroomPtr& other) { return IsSameRoom(other, room); });
    return found == rooms.end() || ++found == rooms.end() ? room : *found;
}

Chatrooms ListResolver::FilterOutParty(Chatrooms rooms) {
    std::erase_if(rooms, [](const ChatroomPtr& room) { return room->AsParty() != nullptr; });
    return rooms;
}

bool ListResolver::ChatroomAlreadyExists(const Chatrooms& rooms, const ChatroomPtr& room) {
    return std::ranges::any_of(rooms, [&](const ChatroomPtr& other) { return IsSameRoom(other, room); });
}

// The first open room with unseen content. When all is seen, or nobody is logged in, it is the
// last open room; null only when none is open.
ChatroomPtr ListResolver::GetMintChatroom() {
    return FirstOrLast(GetAvailableChatrooms(true), [](const ChatroomPtr& room) {
        return Manager::IsLoggedIn() && DialogueScriptSystem::HasUnseenContent(ScriptOf(room), room);
    });
}

void ListResolver::CacheMintChatroom() {
    const ChatroomPtr mint = LastMintChatroom = GetMintChatroom();
    if (!mint || mint->HasRouteCheckpoint()) return;

    const ChatroomPtr next = GetNextChatroomOfChatroom(mint);
    // A mint room shows that the list has rooms, which back() relies on. The prompt is for a
    // player who has seen the next room but not passed the visual novel of this one; it stays away
    // while that next room is the newest.
    if (!IsSameRoom(next, GetAvailableChatrooms(true).back()) && IsSeen(next) && !mint->HasPassedVN()) {
        Cloud::Prompts::Tell("general.not_read_visual_novel");
    }
}

// Falls back to the newest open room when none was seen yet.
ChatroomPtr ListResolver::GetLastSeenChatroom() {
    const Chatrooms rooms = GetAvailableChatrooms(true);
    if (rooms.empty()) return nullptr;
    const ChatroomPtr seen = LastThat(rooms, IsSeen);
    return seen ? seen : rooms.back();
}

// Dummy rooms are passed over from the end; if there are only dummies, the first one is returned.
ChatroomPtr ListResolver::GetFinalAvailableChatroom() {
    const Chatrooms rooms = GetAvailableChatrooms(true);
    if (rooms.empty()) return FirstRoomOf(eChatRoom::FIRST_DAY);
    const ChatroomPtr real = LastThat(rooms, [](const ChatroomPtr& room) { return !room->CheckDummyChatroom(); });
    return real ? real : rooms.front();
}

// The first room whose checkpoint still holds the player up, or the last open room when none does.
ChatroomPtr ListResolver::GetFinalAvailableChatroomBeforeBranch() {
    if (!Manager::IsLoggedIn()) return nullptr;
    return FirstOrLast(GetAvailableChatrooms(true),
                       [](const ChatroomPtr& room) { return !room->HasPassedRouteCheckpoint(); });
}

ChatroomPtr ListResolver::GetFinalForcedChatroom() {
    if (!Manager::IsLoggedIn()) return nullptr;
    for (const auto& room : GetAvailableChatrooms(true)) {
        const auto script = ScriptOf(room);
        // Rooms behind one without a script are not looked at, even if one of them is forced.
        if (!script) break;
        // A room with a story section counts as forced until the hearts of its visual novel are
        // applied.
        const bool storyWaits = !script->StorySection.empty() && !script->VNHeartsApplied;
        if (!script->IsInThePast && (script->ForceAvailable || storyWaits)) return room;
    }
    return nullptr;
}

bool ListResolver::IsRoomAvailable(const ChatroomPtr& room, const std::shared_ptr<Cloud::Save::Script>& script) {
    const Chatrooms today = GetChatrooms(DayResolver::SelectedDay(), false, true);
    // The newest room of the selected day needs no script. The comparison is by pointer, so the
    // room must be the same object as the one in the day's list.
    if ((!today.empty() && today.back() == room) || room->HasRouteCheckpoint()) return true;
    if (!script) return false;
    if (script->ForceAvailable || script->Forfeited || script->Seen) return true;

    // Comes last because it walks all the open days again. The script is compared with the mint
    // room by name and section.
    const ChatroomPtr mint = GetMintChatroom();
    return mint && mint->ScriptName() == script->Name && mint->Section == script->Section;
}

// False as well when no room is new at the moment, since NewRoom is then null.
bool ListResolver::WasNewRoomSeen() { return ShownRoom && NewRoom && ShownRoom->IsSameSection(NewRoom); }

void ListResolver::MarkNewRoomAsSeen() {
    // Keeping the old value when nothing is new lets ShownRoom remember the last room shown.
    if (NewRoom) ShownRoom = NewRoom;
}

// Counts rooms that have a script, whether or not it is marked as seen, and includes those of the
// current route. Clears the tracked rooms through GetChatrooms.
int ListResolver::GetSeenChatroomsNumber(const DayPtr& day) {
    return static_cast<int>(std::ranges::count_if(GetChatrooms(day, false, false),
                                                  [](const auto& room) { return ScriptOf(room) != nullptr; }));
}

// Counts the day's own rooms only, without route rooms, so this and the seen number need not add
// up to the day's total.
int ListResolver::GetRemainingChatroomsNumber(const DayPtr& day) {
    return day ? static_cast<int>(
                     std::ranges::count_if(day->Chatrooms, [](const auto& room) { return !ScriptOf(room); }))
               : 0;
}

ChatroomPtr ListResolver::GetLastDayChatrooom() {
    return Manager::IsLoggedIn() ? FirstRoomOf(eChatRoom::TORVANE2_4) : nullptr;
}

Chatrooms ListResolver::GetThisDayChatrooms() {
    const DayList::Days days = DayResolver::GetDays(false);
    // Days count from 1 and the list from 0: day 3 is at position 2. Without a player the -1 leads
    // to an empty result.
    const int position = Manager::Player ? Manager::Player->GetThisDay() - 1 : -1;
    if (position < 0 || position >= std::ssize(days)) return {};

    Chatrooms rooms = days[position]->Chatrooms;
    for (const auto& part : days[position]->PartialDays) {
        // The route must match exactly here, and every part that matches is added.
        if (part->Route == Manager::GetCurrentRoute()) Append(rooms, part->Chatrooms);
    }
    return rooms;
}

Chatrooms ListResolver::GetSkipDayNextDayTargetChatrooms() {
    const DayList::Days days = DayResolver::GetDays(false);
    if (!Manager::Player || days.empty()) return {};
    const int today = Manager::Player->GetThisDay();
    const Chatrooms rooms = Manager::Player->IsAnotherStory() ? GetNextDayChatroomsForAnotherStory(today)
                                                              : GetNextDayChatroomsIvrelAfter(today);
    // Judges tomorrow's rooms by a clock set one day ahead. Nothing is cleared beforehand, and
    // NewRoom and OldRoom may be set by that shifted clock.
    return FilterRooms(SortedByGroup(rooms), false, days.back(), 1);
}

Chatrooms ListResolver::GetNextDayChatroomsForAnotherStory(int dayNumber) {
    // On day 4 this looks for day 5, first among the common days and then in the other list.
    return RoomsOfDayNumber(dayNumber + 1, {eDays::COMMON3, eDays::TOLVEK});
}

Chatrooms ListResolver::GetNextDayChatroomsIvrelAfter(int dayNumber) {
    return RoomsOfDayNumber(dayNumber + 1, {eDays::IVREL_AFTER});
}

}  // namespace Nimbra::ChatroomList
