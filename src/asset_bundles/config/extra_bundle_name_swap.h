/*
 * Pairs the names of bad-ending rooms with the names that carry a real section. An entry of a
 * BEFORE array belongs to the entry at the same index of its AFTER array, and all seven arrays
 * keep the same order of rooms. Plain names have two spellings before the swap; voice names, with
 * "p" or "a" after the first letter, have one each.
 */
#pragma once

#include <array>
#include <string_view>

/// A bad-ending room has the section "-1", while its bundles are named after a real section. The arrays are parallel.
namespace Nimbra::Config::AssetBundleConstants::EXTRA_BUNDLE_NAME_SWAP {

using Names = std::array<std::string_view, 18>;

// An array with too many names does not compile, but one with too few is silently filled up with
// empty names, so a new room goes into all seven arrays along with a larger size.
inline constexpr Names BEFORE_SWAP1 = {"y3b_v",  "y2rb_v", "j1b_v",  "j1rb_v", "j2b_v", "g1b_v",
                                       "g1rb_v", "g2b_v",  "g3b_v",  "g2rb_v", "h2b_v", "h3b_v",
                                       "h2rb_v", "s1b_v",  "s1rb_v", "s2b_v",  "s3b_v", "s2rb_v"};

// The spelling that still shows the section -1. "g2b_-1_v" is at index 7, like "g2b_v" above, and
// both lead to "g2b_7_v".
inline constexpr Names BEFORE_SWAP2 = {"y3b_-1_v",  "y2rb_-1_v", "j1b_-1_v",  "j1rb_-1_v", "j2b_-1_v", "g1b_-1_v",
                                       "g1rb_-1_v", "g2b_-1_v",  "g3b_-1_v",  "g2rb_-1_v", "h2b_-1_v", "h3b_-1_v",
                                       "h2rb_-1_v", "s1b_-1_v",  "s1rb_-1_v", "s2b_-1_v",  "s3b_-1_v", "s2rb_-1_v"};

inline constexpr Names AFTER_SWAP = {"y3b_10_v",  "y2rb_0_v", "j1b_11_v", "j1rb_0_v", "j2b_10_v", "g1b_10_v",
                                     "g1rb_10_v", "g2b_7_v",  "g3b_7_v",  "g2rb_7_v", "h2b_8_v",  "h3b_9_v",
                                     "h2rb_9_v",  "s1b_10_v", "s1rb_9_v", "s2b_4_v",  "s3b_5_v",  "s2rb_5_v"};

inline constexpr Names BEFORE_VOICE_P_SWAP = {"yp3b_v",  "yp2rb_v", "jp1b_v",  "jp1rb_v", "jp2b_v", "gp1b_v",
                                              "gp1rb_v", "gp2b_v",  "gp3b_v",  "gp2rb_v", "hp2b_v", "hp3b_v",
                                              "hp2rb_v", "sp1b_v",  "sp1rb_v", "sp2b_v",  "sp3b_v", "sp2rb_v"};

// The sections equal those of AFTER_SWAP, index by index: "g3b_7_v" there, "gp3b_7_v" here.
inline constexpr Names AFTER_VOICE_P_SWAP = {"yp3b_10_v", "yp2rb_0_v",  "jp1b_11_v", "jp1rb_0_v", "jp2b_10_v",
                                             "gp1b_10_v", "gp1rb_10_v", "gp2b_7_v",  "gp3b_7_v",  "gp2rb_7_v",
                                             "hp2b_8_v",  "hp3b_9_v",   "hp2rb_9_v", "sp1b_10_v", "sp1rb_9_v",
                                             "sp2b_4_v",  "sp3b_5_v",   "sp2rb_5_v"};

// Voice names have no spelling with -1 in these arrays: "ya3b_v" is listed, "ya3b_-1_v" is not.
inline constexpr Names BEFORE_VOICE_A_SWAP = {"ya3b_v",  "ya2rb_v", "ja1b_v",  "ja1rb_v", "ja2b_v", "ga1b_v",
                                              "ga1rb_v", "ga2b_v",  "ga3b_v",  "ga2rb_v", "ha2b_v", "ha3b_v",
                                              "ha2rb_v", "sa1b_v",  "sa1rb_v", "sa2b_v",  "sa3b_v", "sa2rb_v"};

inline constexpr Names AFTER_VOICE_A_SWAP = {"ya3b_10_v", "ya2rb_0_v",  "ja1b_11_v", "ja1rb_0_v", "ja2b_10_v",
                                             "ga1b_10_v", "ga1rb_10_v", "ga2b_7_v",  "ga3b_7_v",  "ga2rb_7_v",
                                             "ha2b_8_v",  "ha3b_9_v",   "ha2rb_9_v", "sa1b_10_v", "sa1rb_9_v",
                                             "sa2b_4_v",  "sa3b_5_v",   "sa2rb_5_v"};

}  // namespace Nimbra::Config::AssetBundleConstants::EXTRA_BUNDLE_NAME_SWAP
