#pragma once

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::ClassConstants::CHATROOM_LIST {

inline constexpr char TIME_DELIMITER = ':';
/// Speaker code to the index of its sprite.
inline const Constants::NumberMap NAME_BUBBLE_MAP{{"h", 0}, {"g", 1}, {"s", 2}, {"y", 3}, {"j", 4},  {"v", 5},
                                                  {"u", 6}, {"?", 7}, {"x", 8}, {"r", 9}, {"a", 10}, {"d", 11}};

}  // namespace Nimbra::Config::ClassConstants::CHATROOM_LIST
