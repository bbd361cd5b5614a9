#pragma once

#include "foundation/config/constant_types.h"
#include "foundation/timeline_fwd.h"

namespace Nimbra::Config::ChristmasClassConstants {

// Rooms translate their story titles, so the lists are built at first use. Every reader shares them.

namespace CHATROOM_LIST {
const ChatroomList::Chatrooms& FIRST_DAY();
const ChatroomList::Chatrooms& SECOND_DAY();
const ChatroomList::Chatrooms& TORVANE_GOOD();
const ChatroomList::Chatrooms& DRAV_GOOD();
const ChatroomList::Chatrooms& CORVIN_GOOD();
const ChatroomList::Chatrooms& PELLARO_GOOD();
const ChatroomList::Chatrooms& MIRELKA_GOOD();
const ChatroomList::Chatrooms& DEFAULT_GOOD();
const ChatroomList::Chatrooms& DEFAULT_BAD();
const ChatroomList::Chatrooms& UNKNOWN_BAD();
}  // namespace CHATROOM_LIST

namespace DAY_LIST {
const DayList::Days& CHRISTMAS();
const std::vector<DayList::Days>& DayList_Group();
}  // namespace DAY_LIST

namespace FIRSTDAY_BRANCH_HEART {
inline constexpr int TORVANE = 20;
inline constexpr int DRAV = 20;
inline constexpr int CORVIN = 20;
inline constexpr int PELLARO = 20;
inline constexpr int MIRELKA = 15;
}  // namespace FIRSTDAY_BRANCH_HEART

namespace SECOND_BRANCH_HEART {
inline constexpr int UNKONOW_BAD = 3;
inline constexpr int DEFAULT = 100;
}  // namespace SECOND_BRANCH_HEART

namespace SPC_UNKNOWN_CHECK {
/// A text message of Unknown to the least hearts at which it is sent.
inline const Constants::NumberMap UNKNOWN_TEXTMESSAGE_INFO{{"spcd2_1_u", 0},   {"spcd2_4_2_u", 1}, {"spcd2_7_u", 2},
                                                           {"spcd2_8_3_u", 3}, {"spch2_8_u", 3},   {"spcg2_8_2_u", 3},
                                                           {"spcs2_8_2_u", 3}, {"spcy2_8_2_u", 3}, {"spcj2_8_u", 3}};
}  // namespace SPC_UNKNOWN_CHECK

}  // namespace Nimbra::Config::ChristmasClassConstants
