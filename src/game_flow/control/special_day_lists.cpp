/*
 * Turns days whose rooms carry tables of variants into days of concrete rooms. For each base room
 * a variant is chosen by route or by hearts, with a variant already seen taking precedence, and
 * dummies are dropped before a new Day is built; the list of the incoming day is not altered,
 * though the room objects are shared. Refreshing the selected day also filters out rooms left
 * behind. The remaining methods flatten days into one list of rooms, with their variants on
 * request.
 */
#include "foundation/chatroom_list/partyroom.h"
#include "foundation/config/route_constants.h"
#include "foundation/day_list/day.h"
#include "foundation/day_list/partial_day.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/route.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/day_list/list_resolver.h"

namespace Nimbra::Control {
namespace {

using ChatroomList::Chatroom;
using ChatroomList::ChatroomPtr;
using ChatroomList::Chatrooms;
using Cloud::Manager;

// A titled room is judged by its chat, an untitled one by the saved script of its story. Null
// counts as unseen, so table entries can be passed without a test.
bool IsSeen(const ChatroomPtr& room) {
    if (!room) return false;
    if (!room->Title.empty()) return Manager::Player->HasSeenChatroom(room);
    return room->HasStoryMode() && Cloud::SubManager::DialogueScriptSystem::VnScriptHasBeenSaved(
                                       Manager::Player->GetCloudScriptByChatroom(room));
}

// A party room is kept even when it has no title, story title or checkpoint.
bool IsDummy(const ChatroomPtr& room) {
    return room->Title.empty() && room->StoryTitle.empty() && !room->HasRouteCheckpoint() &&
           !std::dynamic_pointer_cast<ChatroomList::Partyroom>(room);
}

/// A variant that was played stays, whatever the route has become since.
ChatroomPtr FindSpecialRouteChatRoom(const Chatroom::RouteVariants& table) {
    // This needs a pass of its own: a seen variant late in the table must win over an earlier one
    // that merely matches the current route.
    for (const auto& [route, room] : table) {
        if (IsSeen(room)) return room;
    }
    const bool replaysCorvin = Extra::ExtraMode && Route::ChristmasRouteClearCheck(Constants::NAMES::CORVIN);
    for (const auto& [route, room] : table) {
        if (route == Manager::GetCurrentRoute()) return room;
        // In replay, a cleared Corvin Christmas route also admits his variant. Both tests share
        // one loop, so the entry that comes first in the table wins.
        if (replaysCorvin && room && Platform::Text::Contains(room->Section, Constants::NAMES::CORVIN)) return room;
    }
    return nullptr;
}

/// The variant that was played, else the earned one with the highest limit.
ChatroomPtr FindOrderHeartChatRoom(const Chatroom::HeartVariants& table) {
    ChatroomPtr best;
    int bestLimit = 0;
    for (const auto& [room, target] : table) {
        if (IsSeen(room)) return room;
        const auto hearts = Manager::Player->Heart->FindNpcNameHeart(target.npcName);
        // The limit must be exceeded, not just reached. With 25 hearts, limits of 10, 20 and 30
        // give the variant of 20. Testing `!best` lets a limit of 0 qualify, which the comparison
        // with the initial `bestLimit` would refuse.
        if (hearts && *hearts > target.limitHeart && (!best || target.limitHeart > bestLimit)) {
            best = room;
            bestLimit = target.limitHeart;
        }
    }
    return best;
}

void AppendVariants(Chatrooms& rooms, const ChatroomPtr& base) {
    // The base room stands in when no variant was found, and also when the base itself has been
    // seen.
    const auto append = [&](const ChatroomPtr& variant) { rooms.push_back(variant && !IsSeen(base) ? variant : base); };
    if (const auto& byRoute = base->SpecailRouteChatRooms) {
        // An empty table removes the room from the day, unlike a missing table, which keeps the
        // base room.
        if (byRoute->empty()) return;
        if (Extra::IsInExtra()) {
            for (const auto& [route, variant] : *byRoute) append(variant);
        } else {
            append(FindSpecialRouteChatRoom(*byRoute));
        }
    } else if (const auto& byHearts = base->HeartChatroom) {
        if (!byHearts->empty()) append(FindOrderHeartChatRoom(*byHearts));
    } else {
        // A null variant makes `append` fall back to the base room.
        append(nullptr);
    }
}

// A room is left behind when it has no record of its own while the next real room has been seen.
// At the end of the list, or before a dummy, it stays.
bool WasLeftBehind(const ChatroomPtr& room) {
    if (Manager::Player->GetCloudScriptByChatroom(room)) return false;
    const auto next = ChatroomList::ListResolver::GetNextChatroomOfChatroom(room);
    if (!next || next->CheckDummyChatroom()) return false;
    const auto record = Manager::Player->GetCloudScriptByChatroom(next);
    return record && record->Seen;
}

}  // namespace

Special::Days Special::GetReloadDayList(const Days& days) {
    Days reloaded;
    std::ranges::transform(days, std::back_inserter(reloaded), GetSpecialDayList);
    return reloaded;
}

Special::DayPtr Special::GetSpecialDayList(const DayPtr& day) {
    Rooms rooms;
    for (const auto& room : day->Chatrooms) {
        AppendVariants(rooms, room);
        if (!rooms.empty() && !rooms.back()->RouteCheckStory.StroyTitle.empty()) rooms.back()->RefreshStoryTitle();
    }
    // Has to follow the loop, since placeholders without an earned variant were added there as
    // their own fallback.
    std::erase_if(rooms, IsDummy);
    return std::make_shared<DayList::Day>(day->Number, rooms, day->PartialDays);
}

void Special::RefreshSelectDayList(const std::vector<Days>& groups) {
    const auto selected = DayList::ListResolver::SelectedDay();
    for (const auto& days : groups) {
        for (const auto& day : days) {
            if (!day->Equals(selected)) continue;
            // Variants go in first, so the filter judges the rooms that the player gets and not
            // their placeholders. If no day matches, the selection stays as it was.
            DayList::ListResolver::SetSelectedDay(PastAddChatroomFilter(GetSpecialDayList(day)));
            return;
        }
    }
}

Special::DayPtr Special::PastAddChatroomFilter(const DayPtr& day) {
    Rooms rooms = day->Chatrooms;
    std::erase_if(rooms, WasLeftBehind);
    return std::make_shared<DayList::Day>(day->Number, rooms, day->PartialDays);
}

Special::Rooms Special::GetSpecialChatrooms(const Days& days, bool addHeartChatroom, bool addRouteChatroom,
                                            bool shouldForceOpen) {
    Rooms rooms;
    const auto append = [&](const Rooms& more) { rooms.insert(rooms.end(), more.begin(), more.end()); };
    for (const auto& day : days) {
        for (const auto& room : day->Chatrooms) {
            // Refreshes the titles of base rooms only; variants and the rooms of partial days are
            // added as they are.
            if (shouldForceOpen) room->ForceTitleRefresh();
            rooms.push_back(room);
            if (addHeartChatroom && room->HeartChatroom) append(room->HeartChatroom->Keys());
            if (addRouteChatroom && room->SpecailRouteChatRooms) append(room->SpecailRouteChatRooms->Values());
        }
        for (const auto& partialDay : day->PartialDays) append(partialDay->Chatrooms);
    }
    // Variant tables can hold null entries; removing them here lets the callers below follow each
    // pointer without a test.
    std::erase(rooms, nullptr);
    return rooms;
}

Special::Rooms Special::GetSpecialStoryRooms(const Days& days, bool addHeartChatroom, bool addRouteChatroom,
                                             bool shouldForceOpen) {
    Rooms rooms;
    for (const auto& room : GetSpecialChatrooms(days, addHeartChatroom, addRouteChatroom, shouldForceOpen)) {
        // Compares with the last room kept, so only adjacent repeats merge: stories A, A, B, A
        // become A, B, A. Rooms without a story section are not kept and so do not separate two
        // repeats.
        const bool repeats = !rooms.empty() && !room->StoryTitle.empty() &&
                             room->StoryTitle == rooms.back()->StoryTitle &&
                             room->StorySection == rooms.back()->StorySection;
        if (!room->StorySection.empty() && !repeats) rooms.push_back(room);
    }
    return rooms;
}

Special::Rooms Special::GetAllPreviousSpecialChatrooms(const Days& days, const DayPtr& today) {
    Rooms rooms = GetSpecialChatrooms(days, true, true, false);
    // Today is excluded: on day 3, the rooms of days 1 and 2 remain.
    std::erase_if(rooms, [&](const auto& room) { return room->Day < 1 || room->Day >= today->Number; });
    return rooms;
}

}  // namespace Nimbra::Control
