#pragma once

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::Constants {

/// Default prices; the server's price table overrides them.
namespace HOURGLASS_COST {

namespace CHAT::GENERAL {
inline constexpr int SKIP_DAY = 50;
}  // namespace CHAT::GENERAL

namespace CHAT::ORIGINAL {
inline constexpr int FORCE_PARTICIPATE = 5;
inline constexpr int SKIP_DAY_FIRST = 20;
inline constexpr int SKIP_DAY_COMMON = 30;
}  // namespace CHAT::ORIGINAL

namespace CHAT::ANOTHER_STORY {
inline constexpr int FORCE_PARTICIPATE = 15;
}  // namespace CHAT::ANOTHER_STORY

namespace CHAT::IVREL_AFTER {
inline constexpr int FORCE_PARTICIPATE = 15;
}  // namespace CHAT::IVREL_AFTER

namespace CHAT::APRILFOOLS {
inline constexpr int FORCE_PARTICIPATE = 7;
}  // namespace CHAT::APRILFOOLS

namespace CHAT::CHRISTMAS {
inline constexpr int FORCE_PARTICIPATE = 5;
}  // namespace CHAT::CHRISTMAS

namespace PHONE {
inline constexpr int MAKE_CALL = 5;
inline constexpr int ANOTHER_STORY_MAKE_CALL = 10;
inline constexpr int IVREL_AFTER_ENDGING_MAKE_CALL = 10;
}  // namespace PHONE

namespace SAVE_STATE {
inline constexpr int UNLOCK_SLOT = 50;
inline constexpr int LOAD = 5;
}  // namespace SAVE_STATE

namespace STORY_SELECT {
inline constexpr int UNLOCK_DEEP = 80;
inline constexpr int UNLOCK_AS_STORY_ALL = 550;
inline constexpr int UNLOCK_AS_SOREL_STORY = 250;
}  // namespace STORY_SELECT

namespace AFTER_ENDING {
inline constexpr int UNLOCK_AFTER_ENDING = 20;
inline constexpr int UNLOCK_VALENTINE_AFTER_ENDING = 20;
inline constexpr int UNLOCK_SECRET_EPISODE = 10;
}  // namespace AFTER_ENDING

}  // namespace HOURGLASS_COST

namespace PRICE {
inline constexpr int LOAD_HG_PRICE = 5;
}  // namespace PRICE

/// Windows of the clock-change checks, in seconds.
namespace BAN {
inline constexpr int BUFFER = 2100;
inline constexpr int LOGOUT_BUFFER = 300;
inline constexpr int SPACESHIP_LOGOUT_BUFFER = 1500;
}  // namespace BAN

namespace USER {
inline constexpr int MAX_DATA_VALUE = 999999;

namespace SAVE::DEFAULT {
inline constexpr char NPC_CONTENT[] = "00000";
inline constexpr char DLC_CONTENT[] = "0000000";
inline constexpr char BEHIND_STORY[] = "00000000";
inline constexpr char DALTORVANE_DLC[] = "0000000";
}  // namespace SAVE::DEFAULT

}  // namespace USER

}  // namespace Nimbra::Config::Constants
