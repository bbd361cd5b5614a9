#pragma once

#include "foundation/timeline_fwd.h"
#include "timeline/chatroom_list/list_plan.h"

namespace Nimbra::ChatroomList {

/// Reads what the player's progress and the game clock say about the open `rooms` of the selected day.
DayFacts GatherDayFacts(const Chatrooms& rooms);

/// Whether the rooms up to the checkpoint are all seen, so that it may be passed.
bool HasSeenTodaysRooms(const Chatroom& checkpointRoom, const Chatrooms& rooms, const Chatrooms& earlierRooms);

/// Whether the Christmas story has reached its last room.
bool SetSpecialRouteChristmasRoute();

/// The player has seen the route's first hacker room but not its last.
bool IsHackerChapterRunning();

}  // namespace Nimbra::ChatroomList
