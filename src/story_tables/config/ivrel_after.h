#pragma once

#include <memory>

#include "foundation/config/constant_types.h"
#include "foundation/timeline_fwd.h"

namespace Nimbra::Config::IvrelAfter {

namespace RouteScriptFileName {
inline constexpr char PROFILE[] = "sa";
inline constexpr char COMMON_1[] = "sa";
inline constexpr char PoweredMakeParticipation[] = "sa11";
inline constexpr char PROLOGUE[] = "psa";
inline constexpr char DAY_1[] = "saa11";
inline constexpr char DAY_2[] = "saa12";
inline constexpr char DAY_3[] = "saa13";
inline constexpr char DAY_4[] = "saa14";
inline constexpr char BAD_1[] = "sa1b";
inline constexpr char BAD_2[] = "sa2b";
inline constexpr char BAD_3[] = "sa3b";
inline constexpr char BAD_1_RP[] = "sa1rb";
inline constexpr char GOOD_ENDING[] = "sage";
inline constexpr char NORMAL_ENDING[] = "sane";
inline constexpr char SAD_BAD_1[] = "sa1sb";
inline constexpr char SAD_BAD_2[] = "sa2sb";
inline constexpr char SAD_BAD_3[] = "sa3sb";
inline constexpr char SAD_BAD_4[] = "sa4sb";

/// The codes that mark a route of the after story.
inline const Constants::TextList Routes{"psa",   "saa11", "saa12", "saa13", "saa14", "sa1b",  "sa2b",
                                        "sa3b",  "sa1rb", "sage",  "sane",  "sap11", "sap12", "sap13",
                                        "sap14", "sa",    "sa1sb", "sa2sb", "sa3sb", "sa4sb"};
/// Scripts whose name is also that of their voice bundle.
inline const Constants::TextList VoiceFileList{"psa",   "sa11",  "sa12",  "sa13",  "sa14",  "sa1b",  "sa2b",
                                               "sa3b",  "sa1rb", "sage",  "sane",  "sap11", "sap12", "sap13",
                                               "sap14", "sa1sb", "sa2sb", "sa3sb", "sa4sb"};
}  // namespace RouteScriptFileName

namespace Ending {
inline constexpr char DEFAULT[] = "0000000000";
/// Position i of the flags belongs to entry i.
inline const Constants::TextList ENDING_LIST{"sa1b", "sa2b",  "sa3b",  "sa1rb", "sage",
                                             "sane", "sa1sb", "sa2sb", "sa3sb", "sa4sb"};
inline constexpr int BAD_1_IDX = 0;
inline constexpr int BAD_2_IDX = 1;
inline constexpr int BAD_3_IDX = 2;
inline constexpr int BAD_1_RP_IDX = 3;
inline constexpr int GOOD_ENDING_IDX = 4;
inline constexpr int NORMAL_ENDING_IDX = 5;
inline constexpr int SAD_BAD_1_IDX = 6;
inline constexpr int SAD_BAD_2_IDX = 7;
inline constexpr int SAD_BAD_3_IDX = 8;
inline constexpr int SAD_BAD_4_IDX = 9;
}  // namespace Ending

inline const Constants::TextList CONTACT_CALL_CHARACTERS{"h", "g", "s", "y", "j", "v", "a", "?", "?"};

inline constexpr int SpriteId_Icon_Email = 0;
inline constexpr int SpriteId_Cicle_Small_Active = 1;
inline constexpr int spriteId_Cicle_Small_inActive = 2;
inline constexpr int SpriteId_Cicle_Big_Active = 3;
inline constexpr int SpriteId_Cicle_Big_inActive = 4;

/// The script that "FakeScene" plays next; it takes the value out.
inline std::shared_ptr<Archive::Script> LoadNextScenario;

/// Whether the current save state is on a bad route of the after story.
bool IvrelBadRouteCheck();

}  // namespace Nimbra::Config::IvrelAfter
