#pragma once

#include <string>
#include <vector>

namespace Nimbra::ChatroomList {

/// What the list needs to know about one open room.
struct RoomFacts {
    /// What follows the room on the route, whatever the time.
    enum class Successor { Ordinary, BareCheckpoint, StoryOnly };

    int startHour = 0;
    bool isParty = false;
    bool partyHasOpened = false;
    bool hasChat = true;
    bool hasStory = false;
    /// A story title without a chat title.
    bool isStoryPlaceholder = false;
    /// An ending's branch, whose chat is reached through its story only.
    bool isEndingBranch = false;
    /// Stands in for a checkpoint, so its opening does not make the room before it a missed one.
    bool leadsToCheckpoint = false;
    std::string checkpoint;
    bool isRouteEnd = false;
    Successor successor = Successor::Ordinary;
    /// Starts at the same time as the last open room.
    bool isLastOpen = false;

    /// Without one the room has no record, and counts as seen when the room before it was.
    bool hasScript = true;
    bool seen = false;
    bool storySaved = false;
    /// Bought back and not yet played.
    bool reopened = false;
    bool checkpointPassed = false;
};

struct DayFacts {
    std::vector<RoomFacts> rooms;
    bool nextDayIsOpen = false;
    /// False on the seasonal routes, where a story placeholder shows only once it can be played.
    bool showsLockedPlaceholders = true;
    /// Every open room of the day is seen, with its story.
    bool allSeen = false;
};

struct ListEntry {
    enum class Kind { Hour, Room, Story, Party, Caution, NextDay };

    Kind kind;
    /// An index into `DayFacts::rooms`; -1 for the next-day item.
    int room = -1;
    /// The rooms before this one allow it to be played.
    bool previousRoomSeen = false;
    /// A later room is open, so this one is missed unless it has been played.
    bool nextRoomAvailable = false;
    /// The room counts as seen.
    bool roomSeen = false;
};

/// The items of a day's list, top to bottom. An unpassed checkpoint ends it.
std::vector<ListEntry> PlanChatroomList(const DayFacts& day);

enum class RoomLook { Seen, Open, Locked };

RoomLook ResolveRoomLook(bool roomSeen, bool reopened, bool previousRoomSeen, bool previousDayFinished);

}  // namespace Nimbra::ChatroomList
