#pragma once

#include <optional>
#include <string>

#include "foundation/timeline_fwd.h"

namespace Nimbra::DayList {

/// Which story days exist and which are open, and the day selection that survives scene loads.
class ListResolver {
public:
    static inline DayPtr PreviousDay;
    static inline DayPtr NextDay;
    static inline ChatroomList::Chatrooms HackerRooms;

    /// The first day of the casual story until a screen selects one.
    static DayPtr SelectedDay();
    static void SetSelectedDay(const DayPtr& day);
    static void SetLastDayAsSelected();
    static DayPtr ResolveNextFromSelected();

    static Days GetDays(bool filterByTime = true);
    /// The number of the last open day: never past an unpassed checkpoint, and within 1..11.
    static int ReAlignDayNumberForCheckPoint(const Days& days);
    static Days AppendRouteDays(Days days, const std::string& route);
    static Days AppendExtraRouteDays(Days days, const std::string& route);
    /// `position` counts from 0. Without a route: the replayed one, else the slot's.
    static DayPtr GetSpecialDay(int position, const std::optional<std::string>& route = std::nullopt);
    static Days GetDayForName(const std::string& route);

    static ChatroomList::Chatrooms FindHackerChatrooms();
    static void AddPartialHackerChatroom(const PartialDays& partialDays, ChatroomList::Chatrooms& rooms);
};

}  // namespace Nimbra::DayList
