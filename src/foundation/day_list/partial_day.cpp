/*
 * Decides whether a partial day applies to a route, which is either its own or one of the listed
 * others.
 */
#include "foundation/day_list/partial_day.h"

#include <algorithm>

#include "platform/text.h"

namespace Nimbra::DayList {

PartialDay::PartialDay(std::string route, ChatroomList::Chatrooms chatrooms, std::vector<std::string> otherRoutes)
    : Route(std::move(route)), Chatrooms(std::move(chatrooms)), OtherRoutes(std::move(otherRoutes)) {}

// Only Route is lowered, so `currentRoute` must come in lower case: Route "DRAV" matches "drav"
// but not "DRAV".
bool PartialDay::HasMatchingRoute(const std::string& currentRoute) const {
    return std::ranges::count(OtherRoutes, currentRoute) > 0 || Platform::Text::ToLower(Route) == currentRoute;
}

}  // namespace Nimbra::DayList
