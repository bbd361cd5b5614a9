#pragma once

#include <memory>
#include <string>

#include "platform/date_time.h"
#include "progress/timeline_types.h"

namespace Nimbra::Cloud::Save {
class Script;
}

namespace Nimbra::ChatroomList {

/// Which rooms are open at the current game time, and the selection that survives scene loads.
/// Nothing is cached: each list is worked out from the tables, the slot's records and the clock.
class ListResolver {
public:
    static inline RoomPtr SelectedRoom;
    static inline RoomPtr NewRoom;    ///< Opens in the current minute, as of the last time filter.
    static inline RoomPtr OldRoom;    ///< The room before it.
    static inline RoomPtr ShownRoom;  ///< The last new room that was announced.
    static inline RoomPtr LastMintChatroom;

    static Rooms GetChatrooms(const DayPtr& day, bool useExtra = false, bool filterByTime = true);
    static Rooms FilterRooms(const Rooms& rooms, bool useExtra, const DayPtr& thisDay, int addDay = 0);
    static Rooms AppendRouteChatrooms(const DayPtr& day, Rooms rooms, const std::string& route);
    static void TrackChatrooms(Platform::DateTime now, Platform::DateTime roomTime, const RoomPtr& room,
                               const RoomPtr& previousRoom);
    static void ClearRooms();

    static Rooms GetAvailableChatrooms(bool ignorePartyRooms = true);
    static Rooms GetAllChatrooms();
    static Rooms GetAllPreviousChatrooms(const Days& days, const DayPtr& today);
    /// The room itself when it is the last one or unknown.
    static RoomPtr GetNextChatroomOfChatroom(const RoomPtr& room);
    static Rooms FilterOutParty(Rooms rooms);
    static bool ChatroomAlreadyExists(const Rooms& rooms, const RoomPtr& room);

    /// The highlighted room: the first open one with unseen content, else the last open one.
    static RoomPtr GetMintChatroom();
    static void CacheMintChatroom();
    static RoomPtr GetLastSeenChatroom();
    static RoomPtr GetFinalAvailableChatroom();
    static RoomPtr GetFinalAvailableChatroomBeforeBranch();
    static RoomPtr GetFinalForcedChatroom();
    static bool IsRoomAvailable(const RoomPtr& room, const std::shared_ptr<Cloud::Save::Script>& script);
    static bool WasNewRoomSeen();
    static void MarkNewRoomAsSeen();
    static int GetSeenChatroomsNumber(const DayPtr& day);
    static int GetRemainingChatroomsNumber(const DayPtr& day);
    static RoomPtr GetLastDayChatrooom();

    static Rooms GetThisDayChatrooms();
    static Rooms GetSkipDayNextDayTargetChatrooms();
    static Rooms GetNextDayChatroomsForAnotherStory(int dayNumber);
    static Rooms GetNextDayChatroomsIvrelAfter(int dayNumber);

    // Replay (list_resolver_replay.cpp).

    static Rooms GetExtraChatrooms(const DayPtr& day);
    static Rooms GetExtraChatroomsOriginal(const DayPtr& day);
    static Rooms GetExtraIvrelChatrooms(const DayPtr& day);
    static Rooms CheckPrologueIncomingCallChatroom(const std::string& route, Rooms rooms);

private:
    static Rooms SortedByGroup(Rooms rooms);
};

}  // namespace Nimbra::ChatroomList
