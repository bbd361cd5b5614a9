/*
 * Defines the short text codes for speakers, routes, checkpoints and endings, and the lists and
 * maps that sort them into groups. A route code is built from a base letter and endings, as "h",
 * "hb" and "hb2_rp", and a route is classified by finding it in a group list or by looking for a
 * part of it. The same text can stand for different things in different namespaces, so a code has
 * meaning only together with the namespace it came from. The lists repeat the codes as literals,
 * so a changed constant must be changed there too.
 */
#pragma once

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::Constants {

/// Speaker codes.
namespace NAMES {
// The codes are character arrays, and == between two of them compares addresses; at least one side
// must be a std::string or std::string_view to compare the text.
inline constexpr char TORVANE[] = "h";
inline constexpr char DRAV[] = "g";
inline constexpr char CORVIN[] = "s";
inline constexpr char PELLARO[] = "y";
inline constexpr char MIRELKA[] = "j";
inline constexpr char NERITH[] = "r";
inline constexpr char TOLVEK[] = "v";
inline constexpr char UNKNOWN[] = "u";
inline constexpr char SOREL[] = "x";
// The speaker code is "a", while the route of the same name in ROUTES is "sa".
inline constexpr char IVREL[] = "a";
inline constexpr char IVREL_AFTER_ENDING[] = "sa";
inline constexpr char HOLMWYCK[] = "d";
inline constexpr char OSSRIC[] = "o";
inline constexpr char MACHINE[] = "m";
// Fills the places of contacts that are not shown, so it can occur several times in one list.
inline constexpr char HIDDEN[] = "?";
inline constexpr char CALL_RESTRICTION[] = "z";
inline constexpr char ALL[] = "all";
inline constexpr char SECRETENDING1[] = "se1";
inline constexpr char SECRETENDING2[] = "se2";

inline const TextList CHARACTERS{"h", "g", "s", "y", "j"};
// Both contact lists have nine places, so a member keeps its position whichever is used: place 5
// is "?" here and "v" in the other. A search for "?" finds only the first hidden place.
inline const TextList CONTACT_ORIGINAL_CHARACTERS{"h", "g", "s", "y", "j", "?", "?", "?", "?"};
inline const TextList CONTACT_ANOTHER_CHARACTERS{"h", "g", "s", "y", "j", "v", "x", "?", "?"};
// The order differs from ALL_CHARACTERS, where "u" is at 8 and not at 6, so a position in this
// list is not a profile index.
inline const TextList GREETINGS_CHARACTERS{"h", "g", "s", "y", "j", "v", "u", "r", "x", "a"};
/// A member's place in this list is its profile index.
inline const TextList ALL_CHARACTERS{"h", "g", "s", "y", "j", "v", "r", "x", "u", "a", "sa", "d"};
// Together with DEEP_STORY_CHARACTERS this splits the five CHARACTERS into two sets without
// overlap.
inline const TextList CASUAL_STORY_CHARACTERS{"y", "g", "j"};
inline const TextList DEEP_STORY_CHARACTERS{"s", "h"};

/// Speaker code to the name that a script may write in its place.
inline const TextMap SHORT_TO_NAME_MAP{{"h", "토르베인"}, {"g", "드라브"},  {"s", "코르빈"}, {"y", "펠라로"},
                                       {"j", "미렐카"},   {"u", "Unknown"}, {"v", "Tolvek"}, {"a", "이브렐"},
                                       {"o", "오스릭"},   {"m", "기계음"},  {"r", "네리스"}, {"x", "소렐"},
                                       {"sa", "이브렐*"}, {"d", "홈윅"}};
// Maps a name back to its code, which works only while every name is unique. The asterisk in the
// name for "sa" keeps it apart from the one for "a"; without it, one of the two codes would be
// lost. It must stay below the map it is built from.
inline const TextMap SHORTHAND_MAP = Inverted(SHORT_TO_NAME_MAP);
/// The codes that an answer's hearts may go to, each to one of the player's heart totals: a character's, or with "b"
/// its bad hearts.
inline const TextList HEART_CODES{"h", "hb", "g", "gb", "s", "sb", "y", "yb",
                                  "j", "jb", "u", "ub", "v", "vb", "a", "ab"};
/// Tolvek's verdict, which an answer can only raise.
inline constexpr char JUDGE[] = "judge";
}  // namespace NAMES

namespace ROUTES {
// The first day is "f" here, but the profile ROUTE_MAP has the key "fd" for it, so this code can't
// be used there unchanged. "fdas" is the same in both.
inline constexpr char FIRST_DAY[] = "f";
inline constexpr char FIRST_DAY_AS[] = "fdas";
inline constexpr char COMMON_1[] = "c1";
inline constexpr char COMMON_2[] = "c2";
inline constexpr char COMMON_3[] = "c3";
// A common route's bad form is its code plus "b": "c1" becomes "c1b".
inline constexpr char COMMON1_BAD[] = "c1b";
inline constexpr char COMMON2_BAD[] = "c2b";
inline constexpr char COMMON3_BAD[] = "c3b";

// The pattern for each member below: the speaker code, then "b", "b2" and "b3" for the bad routes.
inline constexpr char TORVANE[] = "h";
inline constexpr char TORVANE_BAD[] = "hb";
inline constexpr char TORVANE_BAD2[] = "hb2";
inline constexpr char TORVANE_BAD3[] = "hb3";
// Only the first two bad routes have an "_rp" form; there is no "hb3_rp".
inline constexpr char TORVANE_BAD_RP[] = "hb_rp";
inline constexpr char TORVANE_BAD2_RP[] = "hb2_rp";

inline constexpr char DRAV[] = "g";
inline constexpr char DRAV_BAD[] = "gb";
inline constexpr char DRAV_BAD2[] = "gb2";
inline constexpr char DRAV_BAD3[] = "gb3";
inline constexpr char DRAV_BAD_RP[] = "gb_rp";
inline constexpr char DRAV_BAD2_RP[] = "gb2_rp";

// The codes in SPECIAL_ROUTES::ROUTES begin with "s" as well, so a test for this first letter
// would also accept "spc" or "sa". Use CORVIN_GROUP to recognize these routes.
inline constexpr char CORVIN[] = "s";
inline constexpr char CORVIN_BAD[] = "sb";
inline constexpr char CORVIN_BAD2[] = "sb2";
inline constexpr char CORVIN_BAD3[] = "sb3";
inline constexpr char CORVIN_BAD_RP[] = "sb_rp";
inline constexpr char CORVIN_BAD2_RP[] = "sb2_rp";

inline constexpr char PELLARO[] = "y";
inline constexpr char PELLARO_BAD[] = "yb";
inline constexpr char PELLARO_BAD2[] = "yb2";
inline constexpr char PELLARO_BAD3[] = "yb3";
inline constexpr char PELLARO_BAD_RP[] = "yb_rp";
inline constexpr char PELLARO_BAD2_RP[] = "yb2_rp";

inline constexpr char MIRELKA[] = "j";
inline constexpr char MIRELKA_BAD[] = "jb";
inline constexpr char MIRELKA_BAD2[] = "jb2";
inline constexpr char MIRELKA_BAD3[] = "jb3";
inline constexpr char MIRELKA_BAD_RP[] = "jb_rp";
inline constexpr char MIRELKA_BAD2_RP[] = "jb2_rp";

inline constexpr char TOLVEK[] = "v";
// "c3b", "vb" and "ub" are not in DEFAULT_BAD_ROUTE_GROUP, so the test by that list does not count
// "vb2_rp" as a bad route.
inline constexpr char TOLVEK_BAD[] = "vb";
inline constexpr char TOLVEK_BAD2[] = "vb2";
inline constexpr char TOLVEK_BAD3[] = "vb3";
inline constexpr char TOLVEK_BAD_RP[] = "vb_rp";
inline constexpr char TOLVEK_BAD2_RP[] = "vb2_rp";

inline constexpr char UNKNOWN[] = "u";
inline constexpr char UNKNOWN_BAD[] = "ub";
inline constexpr char UNKNOWN_BAD2[] = "ub2";
inline constexpr char UNKNOWN_BAD3[] = "ub3";
inline constexpr char UNKNOWN_BAD_RP[] = "ub_rp";
inline constexpr char UNKNOWN_BAD2_RP[] = "ub2_rp";

// Matches both first-day codes, "f" and "fdas", when compared with the start of a route.
inline constexpr char FIRSTDAY_BASE_CHAR[] = "f";
// Compare it with the start of a code only: "spc" and "hdlc" contain a "c" too.
inline constexpr char COMMON_BASE_CHAR[] = "c";
// Among the common and member groups, the codes that contain this letter are exactly the bad ones,
// such as "c2b" and "hb_rp".
inline constexpr char BAD_BASE_CHAR[] = "b";
// Starts with "h" but is not in TORVANE_GROUP, so a test of the first letter and a test of the
// group give different answers.
inline constexpr char DALTORVANE_DLC_ROUTE[] = "hdlc";
inline constexpr char DALTORVANE_DLC_FREE_TALK_NAME[] = "hdlc_h";
inline constexpr char CORVIN_VALENTINE_DARK[] = "vdsaed";
inline constexpr char CORVIN_VALENTINE_WHITE[] = "vdsaew";
inline constexpr char IVREL_PROFIE_COMMENT[] = "aae";
inline constexpr char IVREL[] = "sa";
inline constexpr char IVREL_BAD_HEART[] = "ab";

// Leaves out the first days and the bad forms, which COMMON_GROUP includes.
inline const TextList ONLY_COMMON_GROUP{"c1", "c2", "c3"};
inline const TextList TORVANE_GROUP{"h", "hb", "hb2", "hb3", "hb_rp", "hb2_rp"};
inline const TextList DRAV_GROUP{"g", "gb", "gb2", "gb3", "gb_rp", "gb2_rp"};
inline const TextList CORVIN_GROUP{"s", "sb", "sb2", "sb3", "sb_rp", "sb2_rp"};
inline const TextList PELLARO_GROUP{"y", "yb", "yb2", "yb3", "yb_rp", "yb2_rp"};
inline const TextList MIRELKA_GROUP{"j", "jb", "jb2", "jb3", "jb_rp", "jb2_rp"};
// The order differs from the groups above: "vb3" is at place 4, while "hb3" is at place 3. Use the
// groups to test membership, not to read a route by position.
inline const TextList TOLVEK_GROUP{"v", "vb", "vb2", "vb2_rp", "vb3", "vb_rp"};
inline const TextList UNKNOWN_GROUP{"u", "ub", "ub2", "ub2_rp", "ub3", "ub_rp"};
/// A route is a bad route when it contains one of these.
inline const TextList DEFAULT_BAD_ROUTE_GROUP{"c1b", "c2b", "hb", "gb", "sb", "yb", "jb"};
inline const TextList COMMON_GROUP{"f", "fdas", "c1", "c2", "c3", "c1b", "c2b", "c3b"};
// Holds "f", "c1", "c1b" and the complete groups of "g", "y" and "j": 3 + 3 × 6 = 21 routes. A
// route added to one of those groups must be added here as well.
inline const TextList CASUAL_STORY_GROUP{"f",      "c1",     "c1b", "g",   "gb",  "gb2",   "gb3",
                                         "gb_rp",  "gb2_rp", "y",   "yb",  "yb2", "yb3",   "yb_rp",
                                         "yb2_rp", "j",      "jb",  "jb2", "jb3", "jb_rp", "jb2_rp"};
// "f" is in this list and in the casual one, so the first day alone does not tell which of the two
// stories is being played.
inline const TextList DEEP_STORY_GROUP{"f",      "c2", "c2b", "h",   "hb",  "hb2",   "hb3",   "hb_rp",
                                       "hb2_rp", "s",  "sb",  "sb2", "sb3", "sb_rp", "sb2_rp"};
inline const TextList ANOTHER_STORY_GROUP{"fdas",  "c3", "c3b", "v",   "vb",     "vb2", "vb2_rp", "vb3",
                                          "vb_rp", "u",  "ub",  "ub2", "ub2_rp", "ub3", "ub_rp"};

// Keys are visited in rising order, so a search for the story of "f" that stops at the first match
// gives 0, never 1.
inline const std::map<int, TextList> STORY_MAP{
    {0, CASUAL_STORY_GROUP}, {1, DEEP_STORY_GROUP}, {2, ANOTHER_STORY_GROUP}};
/// A route's position in the clear flags of the user document.
inline const NumberMap ROUTE_INDEX_MAP{{"h", 0}, {"g", 1}, {"s", 2}, {"y", 3}, {"j", 4}, {"v", 5}, {"x", 6}, {"u", 6}};
/// Background of the loading view to the routes that use it.
inline const std::map<int, TextList> BG_MAP{{0, {"c1", "c1", "c1b", "c1b"}},
                                            {1, TORVANE_GROUP},
                                            {2, DRAV_GROUP},
                                            {3, CORVIN_GROUP},
                                            {4, PELLARO_GROUP},
                                            {5, MIRELKA_GROUP},
                                            {6, {"v", "vb"}},
                                            {7, {"c2", "c2", "c2b", "c2b"}}};

namespace CHECKPOINT {
// The common checkpoints are spelled out and differ from the route codes: "common1" against "c1".
// The bad-route checkpoints below, from "yb" to "ub3", have the same text as their routes.
inline constexpr char COMMON1[] = "common1";
inline constexpr char COMMON2[] = "common2";
inline constexpr char COMMON3[] = "common3";
inline constexpr char YB[] = "yb";
inline constexpr char YB2[] = "yb2";
inline constexpr char YB3[] = "yb3";
inline constexpr char GB[] = "gb";
inline constexpr char GB2[] = "gb2";
inline constexpr char GB3[] = "gb3";
inline constexpr char JB[] = "jb";
inline constexpr char JB2[] = "jb2";
inline constexpr char JB3[] = "jb3";
inline constexpr char SB[] = "sb";
inline constexpr char SB2[] = "sb2";
inline constexpr char SB3[] = "sb3";
inline constexpr char HB[] = "hb";
inline constexpr char HB2[] = "hb2";
inline constexpr char HB3[] = "hb3";
inline constexpr char VB[] = "vb";
inline constexpr char VB2[] = "vb2";
inline constexpr char VB3[] = "vb3";
inline constexpr char UB[] = "ub";
inline constexpr char UB2[] = "ub2";
inline constexpr char UB3[] = "ub3";
inline constexpr char AB[] = "ab";
inline constexpr char AB2[] = "ab2";
inline constexpr char AB3[] = "ab3";
inline constexpr char ANE[] = "ane";
// Contains "sb", so the test by DEFAULT_BAD_ROUTE_GROUP counts it as a bad route, whereas "sa1b"
// contains none of that list's entries.
inline constexpr char SA1SB[] = "sa1sb";
inline constexpr char SA2SB[] = "sa2sb";
inline constexpr char SA3SB[] = "sa3sb";
inline constexpr char SA4SB[] = "sa4sb";
}  // namespace CHECKPOINT

}  // namespace ROUTES

/// The Christmas story.
namespace SPC_ROUTES {
inline constexpr char COMMON_1[] = "spc";
// A member's route is "spc" plus the speaker code, so "h" gives "spch".
inline constexpr char TORVANE[] = "spch";
inline constexpr char DRAV[] = "spcg";
inline constexpr char CORVIN[] = "spcs";
inline constexpr char PELLARO[] = "spcy";
inline constexpr char MIRELKA[] = "spcj";
// The last letter is no speaker here, although "d" is also a speaker code in NAMES; check for this
// route before taking the letter as a member.
inline constexpr char DEFAULT[] = "spcd";
inline constexpr char UNKNOWN[] = "spcu";
inline constexpr char TOLVEK[] = "spcv";
inline constexpr char NERITH[] = "spcr";
inline constexpr char DEFAULT_BAD[] = "spcb";

namespace CHECKPOINT {
// The first day's checkpoint has no number; only the second has one.
inline constexpr char CHRISTMAS_DAY1[] = "spc_checkpoint";
inline constexpr char CHRISTMAS_DAY2[] = "spc_checkpoint2";
}  // namespace CHECKPOINT

namespace ENDING {
// Endings are codes of their own and not routes: "hge" is the speaker code "h" plus "ge", and a
// search for it in SPECIAL_ROUTES::ROUTES finds nothing.
inline constexpr char UNKNOWN[] = "ube";
inline constexpr char DEFAULT_GOOD[] = "dge";
inline constexpr char DEFAULT_BAD[] = "dbe";
inline constexpr char TORVANE_GOOD[] = "hge";
inline constexpr char DRAV_GOOD[] = "gge";
inline constexpr char CORVIN_GOOD[] = "sge";
inline constexpr char PELLARO_GOOD[] = "yge";
inline constexpr char MIRELKA_GOOD[] = "jge";
}  // namespace ENDING

}  // namespace SPC_ROUTES

/// The April-fools story.
namespace SPF_ROUTES {
inline constexpr char COMMON_1[] = "spf";
// Unlike in the Christmas story, the endings are routes themselves, with "ge", "ne" or "be" after
// "spf"; they rank 2 in APRILFOOLS_DIC, after the common route.
inline constexpr char DEFAULT_GOOD[] = "spfge";
inline constexpr char DEFAULT_NOMAL[] = "spfne";
inline constexpr char DEFAULT_BAD[] = "spfbe";

namespace CHECKPOINT {
inline constexpr char APRILFOOLS_DAY1[] = "spf_checkpoint";
}  // namespace CHECKPOINT

}  // namespace SPF_ROUTES

namespace SPECIAL_ROUTES {
// Not an entry of ROUTES below, so it has to be tested for separately.
inline constexpr char VALENTINE[] = "valentine";
inline const TextList ROUTES{"spc",  "spch", "spcg",  "spcs",  "spcy",  "spcj",  "spcd",  "spcu",
                             "spcb", "spf",  "spfbe", "spfge", "spfne", "sa",    "sage",  "sane",
                             "sa1b", "sa2b", "sa3b",  "sa1rb", "sa1sb", "sa2sb", "sa3sb", "sa4sb"};
// The first thirteen entries of ROUTES in the same order, without the eleven that begin with "sa".
// A new Christmas or April-fools route belongs in both lists.
inline const TextList ROUTES_SPC_SPF{"spc",  "spch", "spcg", "spcs",  "spcy",  "spcj", "spcd",
                                     "spcu", "spcb", "spf",  "spfbe", "spfge", "spfne"};
// Each is also the beginning of the other codes of its story in ROUTES, as "spf" is of "spfge".
inline const TextList COMMON_ROUTES{"spc", "spf", "sa"};
}  // namespace SPECIAL_ROUTES

}  // namespace Nimbra::Config::Constants
