#pragma once

#include "foundation/timeline_fwd.h"

namespace Nimbra::Config::AprilFoolsClassConstants {

// Rooms translate their story titles, so the lists are built at first use. Every reader shares them.

namespace CHATROOM_LIST {
const ChatroomList::Chatrooms& FIRST_DAY();
const ChatroomList::Chatrooms& GOOD_ENDING();
const ChatroomList::Chatrooms& NORMAL_ENDING();
const ChatroomList::Chatrooms& BAD_ENDING();
}  // namespace CHATROOM_LIST

namespace DAY_LIST {
const DayList::Days& APRILFOOLS();
const std::vector<DayList::Days>& DayList_Group();
}  // namespace DAY_LIST

namespace CHECKPOINT_HEART_INFO {
inline constexpr int DRAV_GOOD = 30;
inline constexpr int DRAV_BAD = 15;
}  // namespace CHECKPOINT_HEART_INFO

}  // namespace Nimbra::Config::AprilFoolsClassConstants
