#pragma once

#include <memory>
#include <string>

#include "foundation/timeline_fwd.h"
#include "platform/date_time.h"

namespace Nimbra::Cloud::Save {
class Script;
}

namespace Nimbra::ChatroomList {

/// Which rooms are open at the current game time, and the selection that survives scene loads.
/// Nothing is cached: each list is worked out from the tables, the slot's records and the clock.
class ListResolver {
public:
    static inline ChatroomPtr SelectedRoom;
    static inline ChatroomPtr NewRoom;    ///< Opens in the current minute, as of the last time filter.
    static inline ChatroomPtr OldRoom;    ///< The room before it.
    static inline ChatroomPtr ShownRoom;  ///< The last new room that was announced.
    static inline ChatroomPtr LastMintChatroom;

    static Chatrooms GetChatrooms(const DayList::DayPtr& day, bool useExtra = false, bool filterByTime = true);
    static Chatrooms FilterRooms(const Chatrooms& rooms, bool useExtra, const DayList::DayPtr& thisDay, int addDay = 0);
    static Chatrooms AppendRouteChatrooms(const DayList::DayPtr& day, Chatrooms rooms, const std::string& route);
    static void TrackChatrooms(Platform::DateTime now, Platform::DateTime roomTime, const ChatroomPtr& room,
                               const ChatroomPtr& previousRoom);
    static void ClearRooms();

    static Chatrooms GetAvailableChatrooms(bool ignorePartyRooms = true);
    static Chatrooms GetAllChatrooms();
    static Chatrooms GetAllPreviousChatrooms(const DayList::Days& days, const DayList::DayPtr& today);
    /// The room itself when it is the last one or unknown.
    static ChatroomPtr GetNextChatroomOfChatroom(const ChatroomPtr& room);
    static Chatrooms FilterOutParty(Chatrooms rooms);
    static bool ChatroomAlreadyExists(const Chatrooms& rooms, const ChatroomPtr& room);

    /// The highlighted room: the first open one with unseen content, else the last open one.
    static ChatroomPtr GetMintChatroom();
    static void CacheMintChatroom();
    static ChatroomPtr GetLastSeenChatroom();
    static ChatroomPtr GetFinalAvailableChatroom();
    static ChatroomPtr GetFinalAvailableChatroomBeforeBranch();
    static ChatroomPtr GetFinalForcedChatroom();
    static bool IsRoomAvailable(const ChatroomPtr& room, const std::shared_ptr<Cloud::Save::Script>& script);
    static bool WasNewRoomSeen();
    static void MarkNewRoomAsSeen();
    static int GetSeenChatroomsNumber(const DayList::DayPtr& day);
    static int GetRemainingChatroomsNumber(const DayList::DayPtr& day);
    static ChatroomPtr GetLastDayChatrooom();

    static Chatrooms GetThisDayChatrooms();
    static Chatrooms GetSkipDayNextDayTargetChatrooms();
    static Chatrooms GetNextDayChatroomsForAnotherStory(int dayNumber);
    static Chatrooms GetNextDayChatroomsIvrelAfter(int dayNumber);

    // Replay (list_resolver_replay.cpp).

    static Chatrooms GetExtraChatrooms(const DayList::DayPtr& day);
    static Chatrooms GetExtraChatroomsOriginal(const DayList::DayPtr& day);
    static Chatrooms GetExtraIvrelChatrooms(const DayList::DayPtr& day);
    static Chatrooms CheckPrologueIncomingCallChatroom(const std::string& route, Chatrooms rooms);

private:
    static Chatrooms SortedByGroup(Chatrooms rooms);
    static Chatrooms RoomsOnCurrentRoute(const DayList::DayPtr& day);
};

}  // namespace Nimbra::ChatroomList
