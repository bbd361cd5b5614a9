#pragma once

#include <string>

#include "foundation/day_list/partial_day.h"
#include "foundation/timeline_fwd.h"

namespace Nimbra::DayList {

/// One numbered day of a route.
class Day {
public:
    /// Writes `number` into every room, those of the partial days included.
    Day(int number, ChatroomList::Chatrooms chatRooms, DayList::PartialDays partialDays = {});

    bool HasPartialDays() const { return !PartialDays.empty(); }
    bool NotPassedRouteCheckDay() const;
    bool Equals(const DayPtr& other) const { return other && other->Number == Number; }
    std::string ToString() const;

    int Number;
    std::string Identifier;
    ChatroomList::Chatrooms Chatrooms;
    DayList::PartialDays PartialDays;
};

}  // namespace Nimbra::DayList
