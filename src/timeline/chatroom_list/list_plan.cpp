/*
 * Turns the facts of a day into the ordered items of its list, and separately picks the look of a
 * room. The plan is made in one pass from top to bottom that carries along whether the rooms so
 * far allow the next one to be played, so the order of the rooms matters.
 */
#include "timeline/chatroom_list/list_plan.h"

#include "foundation/config/route_constants.h"

namespace Nimbra::ChatroomList {
namespace {

bool IsLaterRoomOpen(const DayFacts& day, size_t index) {
    if (index + 1 == day.rooms.size()) return day.nextDayIsOpen;
    const RoomFacts& next = day.rooms[index + 1];
    return (!next.isParty || next.partyHasOpened) && !next.leadsToCheckpoint;
}

// A StoryOnly successor overtakes the room only if the room is not itself among the last open
// ones.
bool IsOvertaken(const DayFacts& day, size_t index) {
    const RoomFacts& room = day.rooms[index];
    if (!IsLaterRoomOpen(day, index) || room.successor == RoomFacts::Successor::BareCheckpoint) return false;
    return room.successor == RoomFacts::Successor::Ordinary || !room.isLastOpen;
}

bool IsHiddenPlaceholder(const DayFacts& day, const RoomFacts& room, bool previousRoomSeen) {
    namespace CHECKPOINT = Constants::ROUTES::CHECKPOINT;
    if (room.checkpoint == CHECKPOINT::COMMON1 || room.checkpoint == CHECKPOINT::COMMON2) return false;
    return room.hasStory && room.isStoryPlaceholder && !day.showsLockedPlaceholders && !previousRoomSeen;
}

}  // namespace

std::vector<ListEntry> PlanChatroomList(const DayFacts& day) {
    using Kind = ListEntry::Kind;
    std::vector<ListEntry> entries;
    int currentHour = -1;
    bool previousRoomSeen = true;
    bool roomSeen = false;
    bool waitsForReopenedRoom = false;
    bool routeEnds = false;

    for (size_t index = 0; index < day.rooms.size(); ++index) {
        const RoomFacts& room = day.rooms[index];
        // Captures by reference, so each entry records the state at the moment it is added; an
        // hour heading still carries the roomSeen of the room above it.
        const auto add = [&](Kind kind, bool overtaken = false) {
            entries.push_back({kind, static_cast<int>(index), previousRoomSeen, overtaken, roomSeen});
        };

        // Starting from -1 gives the first room a heading; start hours 9, 9 and 10 give two
        // headings.
        if (std::exchange(currentHour, room.startHour) != room.startHour) add(Kind::Hour);
        if (room.isParty) {
            add(Kind::Party);
        } else {
            if (room.hasScript) roomSeen = room.seen;
            const bool blocks = !room.checkpoint.empty() && !room.checkpointPassed;
            const bool hidden = IsHiddenPlaceholder(day, room, previousRoomSeen);
            if (room.hasChat && !room.isEndingBranch) add(Kind::Room, !blocks && IsOvertaken(day, index));
            if (room.hasStory && !hidden) add(Kind::Story);
            if (blocks) {
                add(Kind::Caution);
                return entries;
            }
            if (hidden) continue;
        }
        routeEnds |= room.isRouteEnd;
        // Never cleared again, so one reopened room holds back all the rooms after it.
        waitsForReopenedRoom |= room.reopened;
        const bool storyDone = room.isParty || !room.hasScript || !room.hasStory || room.storySaved;
        previousRoomSeen = roomSeen && storyDone && !waitsForReopenedRoom;
    }

    if (day.allSeen && !routeEnds && !day.nextDayIsOpen) entries.push_back({Kind::NextDay});
    return entries;
}

// A seen room that was reopened is Open once the rooms before it are seen. An unfinished previous
// day locks unseen rooms only.
RoomLook ResolveRoomLook(bool roomSeen, bool reopened, bool previousRoomSeen, bool previousDayFinished) {
    if (!roomSeen && !previousDayFinished) return RoomLook::Locked;
    if (previousRoomSeen && (reopened || !roomSeen)) return RoomLook::Open;
    return roomSeen ? RoomLook::Seen : RoomLook::Locked;
}

}  // namespace Nimbra::ChatroomList
