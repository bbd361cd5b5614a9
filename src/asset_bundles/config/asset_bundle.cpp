/*
 * Holds the tables that settle how a bundle name ends: the language suffix, "_img" and "_v". They
 * are built when the program starts, so static initializers in other files must not rely on them.
 */
#include "asset_bundles/config/asset_bundle.h"

namespace Nimbra::Config::Constants::ASSET_BUNDLE {

// Keys are whole locale codes, region included: "es-ES" gives "_sp", but a bare "es" has no entry.
// The map is const, so it is read with find or at, and at throws for an unknown locale.
const std::map<std::string, std::string> LOCALE_MAP = {
    {"ko-KR", LANGUAGE_KO}, {"en-US", LANGUAGE_EN}, {"es-ES", LANGUAGE_SP}, {"zh-TW", LANGUAGE_ZH}};

// Not sorted ("u2b_1_v" stands before "u22_7_v"), so a lookup has to scan. A key here goes with a
// bundle name such as "spcdge_0_img", which the picture lists in asset_bundle_constants.cpp spell
// out in full.
const std::vector<std::string> NEED_IMG = {
    "p",        "p_0",      "p_1",       "p_new",     "jne_0_v",   "jge_0_v",    "jae_0",      "hne_0_v",   "hge_0_v",
    "hae_0",    "gne_0_v",  "gge_0_v",   "gae_0",     "sne_0_v",   "sge_0_v",    "sae_0",      "yne_0_v",   "yge_0_v",
    "yge_1_v",  "yae_0",    "v_2",       "v_3",       "v_4",       "v_6",        "v_7",        "u_2",       "u_3",
    "u_5",      "u_6",      "u_7",       "spcdge_0",  "spcgge_0",  "spchge_0",   "spcjge_0",   "spcsge_0",  "spcube_0",
    "spcyge_0", "spcdbe_0", "vdhae_0_v", "vdgae_0_v", "vdsae_0_v", "vdsaed_0_v", "vdsaew_0_v", "vdyae_0_v", "vdjae_0_v",
    "spfge_11", "spfbe_11", "spf_7h_v",  "spf_7j_v",  "spf_7s_v",  "spf_7y_v",   "spf_4_v",    "c33_11_v",  "c33_5_v",
    "c31_6_v",  "c31_8_v",  "c32_5_v",   "v1b_1_v",   "v2b_1_v",   "v11_3_v",    "v11_6_v",    "v12_7_v",   "v12_8_v",
    "v12_9_v",  "v12_10_v", "v13_2_v",   "v13_3_v",   "v13_4_v",   "v13_7_v",    "v13_9_v",    "v13_11_v",  "v21_5_v",
    "v21_11_v", "v22_3_v",  "v22_10_v",  "v23_7_v",   "v23_10_v",  "vge_0_v",    "vne_0_v",    "c33u_1_v",  "u11_1_v",
    "u11_5_v",  "u11_6_v",  "u11_8_v",   "u11_9_v",   "u12_1_v",   "u12_3_v",    "u12_4_v",    "u12_5_v",   "u12_6_v",
    "u12_9_v",  "u12_10_v", "u12_11_v",  "u1b_1_v",   "u1rb_1_v",  "u13_1_v",    "u13_3_v",    "u13_4_v",   "u13_8_v",
    "u13_9_v",  "u13_11_v", "u21_1_v",   "u21_2_v",   "u21_4_v",   "u21_5_v",    "u21_6_v",    "u21_7_v",   "u21_10_v",
    "u21_11_v", "u22_1_v",  "u22_3_v",   "u22_4_v",   "u22_5_v",   "u22_6_v",    "u2b_1_v",    "u22_7_v",   "u22_8_v",
    "u22_10_v", "u22_11_v", "u23_2_v",   "u23_3_v",   "u23_5_v",   "u2rb_1_v",   "u3b_1_v",    "u23_7_v",   "u23_8_v",
    "u23_9_v",  "u23_10_v", "u23_11_v",  "uge_0_v",   "une_0_v",   "vae_1_v",    "vae_2_v",    "vae_3_v",   "vae_4_v",
    "vae_5_v",  "vae_6_v",  "vae_7_v",   "vae_8_v"};

// Holds scripts without their section, and has to agree with NEED_IMG: "hae" is here, so its
// picture key there is "hae_0", while "hge" is not, and its key is "hge_0_v".
const std::vector<std::string> BUNDLE_RULES::IGNORE_VN = {
    "p",      "p_new",  "se",     "u",      "v",      "gae",    "hae",         "jae",
    "sae",    "yae",    "se1",    "se2",    "spcdbe", "spcdge", "spcgge",      "spchge",
    "spcjge", "spcsge", "spcube", "spcyge", "spfbe",  "spfge",  "nerithbehind"};

}  // namespace Nimbra::Config::Constants::ASSET_BUNDLE
