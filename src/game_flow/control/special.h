#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"

namespace Nimbra::DataModel {
struct DLCInfoDataModel;
}

namespace Nimbra::Control {

/// Tells the special stories' routes apart, and turns their tables of room variants into the days a player sees.
class Special {
public:
    Special() = delete;

    using DayPtr = DayList::DayPtr;
    using Days = DayList::Days;
    using Rooms = ChatroomList::Chatrooms;

    /// Which special story is being played.
    static inline int SpecialItemIndex = 0;

    static bool IsChristmasRoute(const std::string& route);
    static bool IsAprilFoolsRoute(const std::string& route);
    static bool IsEventRoute(const std::string& route);
    static bool IsIvrelAfterRoute(const std::string& route);

    // Tests on the route of the current save slot.
    static bool IsIvrelAfterRoute();
    static bool CheckSpecialRoute();
    static bool CheckSpecialSpcSpfRoute();
    static bool IsPlayingIvrelRoute();

    // Tests on the route chosen for replay.
    static bool CheckSpecialRouteInExtra();
    static bool CheckIvrelAfterRouteInExtra();
    static bool IsAprilFoolsInExtra();
    static bool IsSameRouteExtraAndRef(const std::string& refRoute);

    static Days GetReloadDayList(const Days& days);
    /// A copy of `day` in which each placeholder room has given way to the variant that the player earned.
    static DayPtr GetSpecialDayList(const DayPtr& day);
    /// Rebuilds the selected day from the first of `groups` that holds its number.
    static void RefreshSelectDayList(const std::vector<Days>& groups);
    /// A copy of `day` without the unplayed rooms that the player has already moved past.
    static DayPtr PastAddChatroomFilter(const DayPtr& day);
    static Rooms GetSpecialChatrooms(const Days& days, bool addHeartChatroom, bool addRouteChatroom,
                                     bool shouldForceOpen);
    static Rooms GetSpecialStoryRooms(const Days& days, bool addHeartChatroom, bool addRouteChatroom,
                                      bool shouldForceOpen);
    static Rooms GetAllPreviousSpecialChatrooms(const Days& days, const DayPtr& today);

    /// Starts the live slot afresh on a special story and opens its first scene.
    static void NewSpecialSaveState(const DataModel::DLCInfoDataModel& info);
};

}  // namespace Nimbra::Control
