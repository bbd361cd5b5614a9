#pragma once

#include "foundation/timeline_fwd.h"

namespace Nimbra::ChatroomList {

/// The rooms of the days before the one that the chatroom list shows.
class ListArbiter {
public:
    static Chatrooms GetAllPreviousRouteSpecificChatrooms(const DayList::Days& days, const DayList::DayPtr& today);
    static Chatrooms GetAllPreviousFilteredRouteChatrooms(const DayList::Days& days, const DayList::DayPtr& today);
};

}  // namespace Nimbra::ChatroomList
