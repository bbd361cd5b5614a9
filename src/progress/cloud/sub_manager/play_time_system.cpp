/*
 * Counts the open story days as the size of the list that DayList::ListResolver returns.
 */
#include "progress/cloud/sub_manager/play_time_system.h"

#include "progress/day_list/list_resolver.h"

namespace Nimbra::Cloud::SubManager {

int PlayTimeSystem::CalculateRoomDaysOpen() { return static_cast<int>(DayList::ListResolver::GetDays(true).size()); }

}  // namespace Nimbra::Cloud::SubManager
