#pragma once

#include "progress/timeline_types.h"

namespace Nimbra::ChatroomList {

/// The rooms of the days before the one that the chatroom list shows.
class ListArbiter {
public:
    static Rooms GetAllPreviousRouteSpecificChatrooms(const Days& days, const DayPtr& today);
    static Rooms GetAllPreviousFilteredRouteChatrooms(const Days& days, const DayPtr& today);
};

}  // namespace Nimbra::ChatroomList
