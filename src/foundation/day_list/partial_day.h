#pragma once

#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"

namespace Nimbra::DayList {

/// The rooms of a day that only some routes see.
class PartialDay {
public:
    PartialDay(std::string route, ChatroomList::Chatrooms chatrooms, std::vector<std::string> otherRoutes = {});

    bool HasMatchingRoute(const std::string& currentRoute) const;

    std::string Route;
    ChatroomList::Chatrooms Chatrooms;
    std::vector<std::string> OtherRoutes;
};

}  // namespace Nimbra::DayList
