/*
 * Fixes the short text ids of the story scripts and, in BASE, the shorter names that absent and
 * present variants share. An id is built from a story or character prefix, the variant letter
 * where there is one, and the position in the story or an ending suffix. The place of the variant
 * letter differs between families: second in "ca11", fourth in "spcp1", last in "fda" and
 * "spfgep". Code that turns an id into its BASE name therefore has to know the family and cannot
 * cut at a fixed position.
 */
#pragma once

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::Constants {

/// File ids of the story scripts: "a" marks the variant for an absent player, "p" the one for a present player.
namespace SCRIPT {
// Here the "p" stands for the prologue and is no variant letter. The same goes for the leading "p"
// of "p_new", "pas" and "psa", so a test for "p" at the start says nothing about the player's
// presence.
inline constexpr char PROLOGUE[] = "p";
inline constexpr char PROLOGUE_NEW[] = "p_new";
inline constexpr char PROLOGUE_AS[] = "pas";
// The first-day ids carry the variant letter at the end: "fd" plus "a" gives "fda", and "fdas"
// plus "a" gives "fdasa". Since "fdasa" also starts with "fda", a prefix test confuses the two
// stories.
inline constexpr char FIRST_DAY_ABSENT[] = "fda";
inline constexpr char FIRST_DAY_PRESENT[] = "fdp";
inline constexpr char FIRST_DAY_AS_ABSENT[] = "fdasa";
inline constexpr char FIRST_DAY_AS_PRESENT[] = "fdasp";
inline constexpr char PROLOGUE_IVREL_AFTER[] = "psa";
// Repeats the texts of PROLOGUE, PROLOGUE_NEW and PROLOGUE_AS as literals, so a change to one of
// those constants must be made here as well. PROLOGUE_IVREL_AFTER ("psa") is not an entry.
inline const TextList PROLOGUE_LIST{"p", "p_new", "pas"};

// Prefix "c", variant letter, then two numbers: "ca12" is COMMON_ABSENT_1_2, and without its
// second character it becomes "c12", the value of BASE::COMMON_1_2. The two numbers have no
// separator, so the scheme reads clearly with one digit for each.
inline constexpr char COMMON_ABSENT_1_1[] = "ca11";
inline constexpr char COMMON_ABSENT_1_2[] = "ca12";
inline constexpr char COMMON_ABSENT_1_3[] = "ca13";
// A trailing "b" marks the bad branch of the same position: "ca13" becomes "ca13b".
inline constexpr char COMMON_ABSENT_1_3_BAD[] = "ca13b";
inline constexpr char COMMON_ABSENT_2_1[] = "ca21";
inline constexpr char COMMON_ABSENT_2_2[] = "ca22";
inline constexpr char COMMON_ABSENT_2_3[] = "ca23";
inline constexpr char COMMON_ABSENT_2_3_BAD[] = "ca23b";
inline constexpr char COMMON_ABSENT_3_1[] = "ca31";
inline constexpr char COMMON_ABSENT_3_2[] = "ca32";
inline constexpr char COMMON_ABSENT_3_3[] = "ca33";
inline constexpr char COMMON_ABSENT_3_3_BAD[] = "ca33b";
inline constexpr char COMMON_PRESENT_1_1[] = "cp11";
inline constexpr char COMMON_PRESENT_1_2[] = "cp12";
inline constexpr char COMMON_PRESENT_1_3[] = "cp13";
inline constexpr char COMMON_PRESENT_1_3_BAD[] = "cp13b";
inline constexpr char COMMON_PRESENT_2_1[] = "cp21";
inline constexpr char COMMON_PRESENT_2_2[] = "cp22";
inline constexpr char COMMON_PRESENT_2_3[] = "cp23";
inline constexpr char COMMON_PRESENT_2_3_BAD[] = "cp23b";
inline constexpr char COMMON_PRESENT_3_1[] = "cp31";
inline constexpr char COMMON_PRESENT_3_2[] = "cp32";
inline constexpr char COMMON_PRESENT_3_3[] = "cp33";
// Position 3_3 is uneven: the present side has this "u" script and no "b" one, while the absent
// side has "ca33b" and no "u" one. Swapping the variant letter here gives an id without a
// constant.
inline constexpr char COMMON_PRESENT_3_3U[] = "cp33u";

// In the Christmas chats the variant letter sits between the "spc" prefix and the number, so
// "spcp1" and "spca1" are the two variants of one script.
inline constexpr char SPECIAL_PRESENT_CHRISTMAS1[] = "spcp1";
inline constexpr char SPECIAL_ABSENT_CHRISTMAS1[] = "spca1";
inline constexpr char SPECIAL_PRESENT_CHRISTMAS2[] = "spcp2";
inline constexpr char SPECIAL_ABSENT_CHRISTMAS2[] = "spca2";
// The Christmas endings have no variant letter. Their ids are "spc" plus an entry of
// ENDINGS::SPECIAL::CHRISTMAS::ENDING_LIST: "spc" and "hge" give "spchge". All eight entries have
// their constant here, so a new ending needs both places changed.
inline constexpr char SPECIAL_TORVANE_GOOD_END_CHRISTMAS[] = "spchge";
inline constexpr char SPECIAL_DRAV_GOOD_END_CHRISTMAS[] = "spcgge";
inline constexpr char SPECIAL_CORVIN_GOOD_END_CHRISTMAS[] = "spcsge";
inline constexpr char SPECIAL_PELLARO_GOOD_END_CHRISTMAS[] = "spcyge";
inline constexpr char SPECIAL_MIRELKA_GOOD_END_CHRISTMAS[] = "spcjge";
inline constexpr char SPECIAL_UNKNOWN_BAD_END_CHRISTMAS[] = "spcube";
inline constexpr char SPECIAL_DEFAULT_GOOD_END_CHRISTMAS[] = "spcdge";
inline constexpr char SPECIAL_DEFAULT_BAD_END_CHRISTMAS[] = "spcdbe";
inline constexpr char SPECIAL_PRESENT_APRILFOOLS[] = "spfp";
inline constexpr char SPECIAL_ABSENT_APRILFOOLS[] = "spfa";
// April endings do have a variant letter, and it comes last: "spf", the entry "ge" of the April
// ENDING_LIST, then "p". Dropping the last character gives "spfge", as in BASE.
inline constexpr char SPECIAL_PRESENT_APRILPOOLS_GOOD_END[] = "spfgep";
inline constexpr char SPECIAL_ABSENT_APRILPOOLS_GOOD_END[] = "spfgea";
inline constexpr char SPECIAL_PRESENT_APRILPOOLS_NOMAL_END[] = "spfnep";
inline constexpr char SPECIAL_ABSENT_APRILPOOLS_NOMAL_END[] = "spfnea";
inline constexpr char SPECIAL_PRESENT_APRILPOOLS_BAD_END[] = "spfbep";
inline constexpr char SPECIAL_ABSENT_APRILPOOLS_BAD_END[] = "spfbea";

// Bad endings of a route carry one number where normal scripts carry two, so "ja1b" belongs to no
// single script such as "ja11" or "ja12".
inline constexpr char MIRELKA_ABSENT_1_BAD[] = "ja1b";
// "rb" marks the relationship variant of a bad ending. It also ends in "b", so a test for the
// suffix "b" matches both kinds; test for "rb" first when they must be told apart.
inline constexpr char MIRELKA_ABSENT_1_RELATIONSHIP_BAD[] = "ja1rb";
inline constexpr char MIRELKA_ABSENT_2_BAD[] = "ja2b";
inline constexpr char MIRELKA_ABSENT_2_RELATIONSHIP_BAD[] = "ja2rb";
inline constexpr char MIRELKA_ABSENT_3_BAD[] = "ja3b";
inline constexpr char MIRELKA_ABSENT_1_1[] = "ja11";
inline constexpr char MIRELKA_ABSENT_1_2[] = "ja12";
inline constexpr char MIRELKA_ABSENT_1_3[] = "ja13";
inline constexpr char MIRELKA_ABSENT_2_1[] = "ja21";
inline constexpr char MIRELKA_ABSENT_2_2[] = "ja22";
inline constexpr char MIRELKA_ABSENT_2_3[] = "ja23";
inline constexpr char MIRELKA_ABSENT_2_4[] = "ja24";
// The "a" belongs to "ae", the after-ending suffix, and does not mean absent. Code that reads the
// second character as the variant letter would take "jae", and likewise "yae", for an absent
// script.
inline constexpr char MIRELKA_AFTER_END[] = "jae";
inline constexpr char MIRELKA_GOOD_END[] = "jge";
inline constexpr char MIRELKA_NORMAL_END[] = "jne";
inline constexpr char MIRELKA_PRESENT_1_BAD[] = "jp1b";
inline constexpr char MIRELKA_PRESENT_2_BAD[] = "jp2b";
// On the present side this route has a relationship ending for number 2 and none for 1. PELLARO
// has it the other way round, so the set of endings cannot be derived from another route.
inline constexpr char MIRELKA_PRESENT_2_RELATIONSHIP_BAD[] = "jp2rb";
inline constexpr char MIRELKA_PRESENT_3_BAD[] = "jp3b";
inline constexpr char MIRELKA_PRESENT_1_1[] = "jp11";
inline constexpr char MIRELKA_PRESENT_1_2[] = "jp12";
inline constexpr char MIRELKA_PRESENT_1_3[] = "jp13";
inline constexpr char MIRELKA_PRESENT_2_1[] = "jp21";
inline constexpr char MIRELKA_PRESENT_2_2[] = "jp22";
inline constexpr char MIRELKA_PRESENT_2_3[] = "jp23";
inline constexpr char MIRELKA_PRESENT_2_4[] = "jp24";

inline constexpr char PELLARO_ABSENT_1_BAD[] = "ya1b";
inline constexpr char PELLARO_ABSENT_1_RELATIONSHIP_BAD[] = "ya1rb";
inline constexpr char PELLARO_ABSENT_2_BAD[] = "ya2b";
inline constexpr char PELLARO_ABSENT_2_RELATIONSHIP_BAD[] = "ya2rb";
inline constexpr char PELLARO_ABSENT_3_BAD[] = "ya3b";
inline constexpr char PELLARO_ABSENT_1_1[] = "ya11";
inline constexpr char PELLARO_ABSENT_1_2[] = "ya12";
inline constexpr char PELLARO_ABSENT_1_3[] = "ya13";
inline constexpr char PELLARO_ABSENT_2_1[] = "ya21";
inline constexpr char PELLARO_ABSENT_2_2[] = "ya22";
inline constexpr char PELLARO_ABSENT_2_3[] = "ya23";
inline constexpr char PELLARO_ABSENT_2_4[] = "ya24";
inline constexpr char PELLARO_AFTER_END[] = "yae";
// The "_new" suffix breaks the pattern of "jge", "vge" and "uge": character letter plus "ge" does
// not produce this id.
inline constexpr char PELLARO_GOOD_END[] = "yge_new";
inline constexpr char PELLARO_NORMAL_END[] = "yne";
inline constexpr char PELLARO_PRESENT_1_BAD[] = "yp1b";
inline constexpr char PELLARO_PRESENT_1_RELATIONSHIP_BAD[] = "yp1rb";
inline constexpr char PELLARO_PRESENT_2_BAD[] = "yp2b";
inline constexpr char PELLARO_PRESENT_3_BAD[] = "yp3b";
inline constexpr char PELLARO_PRESENT_1_1[] = "yp11";
inline constexpr char PELLARO_PRESENT_1_2[] = "yp12";
inline constexpr char PELLARO_PRESENT_1_3[] = "yp13";
inline constexpr char PELLARO_PRESENT_2_1[] = "yp21";
inline constexpr char PELLARO_PRESENT_2_2[] = "yp22";
inline constexpr char PELLARO_PRESENT_2_3[] = "yp23";
inline constexpr char PELLARO_PRESENT_2_4[] = "yp24";

inline constexpr char TOLVEK_ABSENT_1_BAD[] = "va1b";
inline constexpr char TOLVEK_ABSENT_1_RELATIONSHIP_BAD[] = "va1rb";
inline constexpr char TOLVEK_ABSENT_2_BAD[] = "va2b";
inline constexpr char TOLVEK_ABSENT_2_RELATIONSHIP_BAD[] = "va2rb";
inline constexpr char TOLVEK_ABSENT_3_BAD[] = "va3b";
inline constexpr char TOLVEK_ABSENT_1_1[] = "va11";
inline constexpr char TOLVEK_ABSENT_1_2[] = "va12";
inline constexpr char TOLVEK_ABSENT_1_3[] = "va13";
inline constexpr char TOLVEK_ABSENT_2_1[] = "va21";
inline constexpr char TOLVEK_ABSENT_2_2[] = "va22";
inline constexpr char TOLVEK_ABSENT_2_3[] = "va23";
inline constexpr char TOLVEK_ABSENT_2_4[] = "va24";
// This route has a good and a normal ending but no after-ending id, and its bad endings exist for
// the absent side alone.
inline constexpr char TOLVEK_GOOD_END[] = "vge";
inline constexpr char TOLVEK_NORMAL_END[] = "vne";
inline constexpr char TOLVEK_PRESENT_1_1[] = "vp11";
inline constexpr char TOLVEK_PRESENT_1_2[] = "vp12";
inline constexpr char TOLVEK_PRESENT_1_3[] = "vp13";
inline constexpr char TOLVEK_PRESENT_2_1[] = "vp21";
inline constexpr char TOLVEK_PRESENT_2_2[] = "vp22";
inline constexpr char TOLVEK_PRESENT_2_3[] = "vp23";
inline constexpr char TOLVEK_PRESENT_2_4[] = "vp24";

inline constexpr char UNKNOWN_ABSENT_1_1[] = "ua11";
inline constexpr char UNKNOWN_PRESENT_1_1[] = "up11";
inline constexpr char UNKNOWN_ABSENT_1_2[] = "ua12";
inline constexpr char UNKNOWN_PRESENT_1_2[] = "up12";
// The bad endings of this route have no present counterpart: replacing the "a" gives "up1b", for
// which there is no constant. Absent and present ids are interleaved in this block, unlike in the
// other routes.
inline constexpr char UNKNOWN_ABSENT_1_BAD[] = "ua1b";
inline constexpr char UNKNOWN_ABSENT_1_RELATIONSHIP_BAD[] = "ua1rb";
inline constexpr char UNKNOWN_ABSENT_1_3[] = "ua13";
inline constexpr char UNKNOWN_PRESENT_1_3[] = "up13";
inline constexpr char UNKNOWN_ABSENT_2_1[] = "ua21";
inline constexpr char UNKNOWN_PRESENT_2_1[] = "up21";
inline constexpr char UNKNOWN_ABSENT_2_2[] = "ua22";
inline constexpr char UNKNOWN_PRESENT_2_2[] = "up22";
inline constexpr char UNKNOWN_ABSENT_2_BAD[] = "ua2b";
inline constexpr char UNKNOWN_ABSENT_2_3[] = "ua23";
inline constexpr char UNKNOWN_PRESENT_2_3[] = "up23";
inline constexpr char UNKNOWN_ABSENT_3_BAD[] = "ua3b";
inline constexpr char UNKNOWN_ABSENT_2_RELATIONSHIP_BAD[] = "ua2rb";
inline constexpr char UNKNOWN_ABSENT_2_4[] = "ua24";
inline constexpr char UNKNOWN_PRESENT_2_4[] = "up24";
inline constexpr char UNKNOWN_GOOD_END[] = "uge";
inline constexpr char UNKNOWN_NORMAL_END[] = "une";

/// Script names, without the absent or present letter.
namespace BASE {
// Hides SCRIPT::PROLOGUE inside this namespace and has another value: "p_new" here, "p" there.
// Qualify the name when both namespaces are in use.
inline constexpr char PROLOGUE[] = "p_new";
inline constexpr char PROLOGUE_AS[] = "pas";
// One base name covers two ids: "fd" stands for "fda" and "fdp", and "fdas" for "fdasa" and
// "fdasp".
inline constexpr char FIRST_DAY[] = "fd";
inline constexpr char FIRST_DAY_AS[] = "fdas";
inline constexpr char COMMON_1_1[] = "c11";
inline constexpr char COMMON_1_2[] = "c12";
inline constexpr char COMMON_1_3[] = "c13";
inline constexpr char COMMON_1_3_BAD[] = "c13b";
inline constexpr char COMMON_2_1[] = "c21";
inline constexpr char COMMON_2_2[] = "c22";
inline constexpr char COMMON_2_3[] = "c23";
inline constexpr char COMMON_2_3_BAD[] = "c23b";
inline constexpr char COMMON_3_1[] = "c31";
inline constexpr char COMMON_3_2[] = "c32";
inline constexpr char COMMON_3_3[] = "c33";
// "c33u" comes from the present id "cp33u" and "c33b" from the absent id "ca33b"; neither has a
// twin on the other side.
inline constexpr char COMMON_3_3U[] = "c33u";
inline constexpr char COMMON_3_3_BAD[] = "c33b";
inline constexpr char SPECIAL_APRILFOOLS[] = "spf";
inline constexpr char SPECIAL_APRILPOOLS_GOOD_END[] = "spfge";
inline constexpr char SPECIAL_APRILPOOLS_NOMAL_END[] = "spfne";
inline constexpr char SPECIAL_APRILPOOLS_BAD_END[] = "spfbe";
// This name and the two after it have no absent or present ids in SCRIPT, so no variant letter was
// taken out of them.
inline constexpr char ONE_YEAR_ANNIVERSARY[] = "birth";
inline constexpr char CHRISTMAS_INTRO_CHAT_2017[] = "xmas17";
inline constexpr char TOLVEK_BIRTH_EVENT[] = "vbirth18";
}  // namespace BASE

}  // namespace SCRIPT

}  // namespace Nimbra::Config::Constants
