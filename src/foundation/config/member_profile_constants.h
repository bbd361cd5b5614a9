/*
 * Holds the fixed data for member profiles: texture paths, the bundles a route needs, the settings
 * keys of what was last shown, and the ids of the seasonal stories. A route key leads through
 * ROUTE_MAP to suffixes, and a prefix plus a suffix gives a bundle name, as "profilebg_" and "c2"
 * give "profilebg_c2". The key lists are read by profile index, so their order must stay that of
 * ALL_CHARACTERS.
 */
#pragma once

#include <array>

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::Constants {

namespace MEMBER_PROFILE {
inline constexpr int MAX_PROFILE_LAYOUT_COUNT = 10;
inline constexpr std::array<float, 2> ROW_COUNT_OVER_CELL_SIZE{60, 60};
// Belongs with the cell size: from one cell to the next is 60 + 5 = 65 units on either axis.
inline constexpr std::array<float, 2> ROW_COUNT_OVER_CELL_SPACING{5, 5};
// The trailing slash lets a name be appended as it is.
inline constexpr char PATH[] = "Texture/MemberProfile/";
// With the suffix "c1" this gives "profile_c1", which must be spelled as in PROFILE_MAP.
inline constexpr char PROFILE_PIC[] = "profile_";
inline constexpr char PROFILE_BG[] = "profilebg_";

/// Stored-settings keys of what was last shown, by profile index.
inline const TextList FACE_OLD_ID{"prefs.face.h", "prefs.face.g",     "prefs.face.s",     "prefs.face.y",
                                  "prefs.face.j", "prefs.face.v",     "prefs.face.r",     "prefs.face.x",
                                  "prefs.face.u", "prefs.face.ivrel", "prefs.face.ivrel", ""};
// Same positions as FACE_OLD_ID. Indexes 9 and 10 ("a" and "sa") share one key, so a value stored
// for one is also read for the other; index 11 ("d") has an empty key.
inline const TextList BG_OLD_ID{"prefs.bg.h", "prefs.bg.g",     "prefs.bg.s",     "prefs.bg.y",
                                "prefs.bg.j", "prefs.bg.v",     "prefs.bg.r",     "prefs.bg.x",
                                "prefs.bg.u", "prefs.bg.ivrel", "prefs.bg.ivrel", ""};
inline const TextList TEXT_OLD_ID{"prefs.text.h", "prefs.text.g",     "prefs.text.s",     "prefs.text.y",
                                  "prefs.text.j", "prefs.text.v",     "prefs.text.r",     "prefs.text.x",
                                  "prefs.text.u", "prefs.text.ivrel", "prefs.text.ivrel", ""};

/// Bundles, in search order.
inline const TextList PROFILE_MAP{
    "profile_default", "profile_fd",  "profile_fdas",        "profile_c1",  "profile_c2",          "profile_c3",
    "profile_h",       "profile_g",   "profile_s",           "profile_y",   "profile_j",           "profile_v",
    "profile_u",       "profile_spc", "profile_spc_default", "profile_spf", "profile_spf_default", "profile_aprilfools",
    "profile_as",      "profile_vae", "profile_sa"};
// Not parallel to PROFILE_MAP to the end: the "sa" bundle is at position 19 here and at 20 there,
// so look bundles up by name.
inline const TextList BACKGROUND_MAP{
    "profilebg_default", "profilebg_fd",          "profilebg_fdas",       "profilebg_c1",  "profilebg_c2",
    "profilebg_c3",      "profilebg_h",           "profilebg_g",          "profilebg_s",   "profilebg_y",
    "profilebg_j",       "profilebg_v",           "profilebg_u",          "profilebg_spc", "profilebg_spc_default",
    "profilebg_spf",     "profilebg_spf_default", "profilebg_aprilfools", "profile_as",    "profilebg_sa"};
/// Route key to the suffixes of the bundles that the route needs.
inline const std::map<std::string, TextList> ROUTE_MAP{
    {"default", {"default"}},
    {"fd", {"default", "fd", "aprilfools"}},
    {"fdas", {"default", "fdas"}},
    {"c1", {"default", "fd", "c1"}},
    {"c2", {"default", "fd", "c2"}},
    {"c3", {"default", "fdas", "c3"}},
    {"h", {"default", "fd", "c2", "h"}},
    {"g", {"default", "fd", "c1", "g"}},
    {"s", {"default", "fd", "c2", "s"}},
    {"y", {"default", "fd", "c1", "y"}},
    {"j", {"default", "fd", "c1", "j"}},
    {"v", {"default", "fdas", "c3", "v"}},
    {"u", {"default", "fdas", "c3", "u"}},
    {"spc", {"spc_default", "spc"}},
    {"spf", {"spf_default", "spf"}},
    {"aprilfools", {"aprilfools"}},
    {"sa", {"sa"}},
};

// Flattens a list of lists such as SPECIAL::PROFILE_PICS: 14 Christmas and 15 April-fools ids
// become 29, Christmas first.
std::vector<std::string> StringArrayAddRange(const std::vector<TextList>& lists);

/// The seasonal stories: route ranks, and ids of the form route_member_section.
namespace SPECIAL {
// The shared opening route ranks 1 and the routes that branch from it rank 2, so "spc" comes
// before "spcd".
inline const NumberMap CHRISTMAS_DIC{{"default", 0}, {"spc", 1},  {"spcd", 2}, {"spch", 2},
                                     {"spcg", 2},    {"spcs", 2}, {"spcy", 2}, {"spcj", 2}};
inline const NumberMap APRILFOOLS_DIC{{"default", 0}, {"spf", 1}, {"spfge", 2}, {"spfne", 2}, {"spfbe", 2}};
// "spc_j_10" reads as route "spc", member "j", section 10. Sections can have two digits, so split
// at the underscores and not by character position.
inline const TextList CHRISTMAS_PROFILE_PIC{"spc_g_7",  "spc_y_7",  "spc_s_7",  "spc_j_10", "spcd_h_4",
                                            "spcd_g_4", "spcd_y_4", "spcd_s_4", "spcd_j_4", "spch_h_9",
                                            "spcg_g_9", "spcy_y_9", "spcs_s_9", "spcj_j_9"};
inline const TextList APRILFOOLS_PROFILE_PIC{"spf_h_5",    "spf_g_8",    "spf_y_5",    "spf_s_4",    "spf_j_4",
                                             "spfge_h_11", "spfge_g_11", "spfge_y_11", "spfge_s_10", "spfge_j_11",
                                             "spfne_h_11", "spfne_y_11", "spfne_s_11", "spfne_j_11", "spfbe_g_10"};
// A member can appear twice under one route: "spc_s_8" and "spc_s_9" are separate backgrounds.
inline const TextList CHRISTMAS_PROFILE_BG{"spc_g_9",  "spc_y_7",  "spc_s_8",  "spc_s_9",  "spc_j_9",
                                           "spcd_h_4", "spcd_g_6", "spcd_y_3", "spcd_s_5", "spcd_j_2"};
inline const TextList APRILFOOLS_PROFILE_BG{"spf_h_7",    "spf_g_8",    "spf_y_4",    "spf_s_6",    "spf_j_7",
                                            "spfge_h_11", "spfge_y_11", "spfge_s_10", "spfge_s_11", "spfge_j_11",
                                            "spfne_h_11", "spfne_y_11", "spfne_j_11", "spfbe_g_10"};
// Copies the two lists, so it must stay below their definitions; the order is Christmas, then
// April fools.
inline const std::vector<TextList> PROFILE_PICS{CHRISTMAS_PROFILE_PIC, APRILFOOLS_PROFILE_PIC};
inline const std::vector<TextList> PROFILE_BGS{CHRISTMAS_PROFILE_BG, APRILFOOLS_PROFILE_BG};
}  // namespace SPECIAL

}  // namespace MEMBER_PROFILE

}  // namespace Nimbra::Config::Constants
