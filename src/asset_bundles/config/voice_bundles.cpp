#include "asset_bundles/config/asset_bundle_constants.h"

// The routes' lists follow the voice bundles that content/story packs.
namespace Nimbra::Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES {

using namespace KEYS;

const VoiceTable VOICE_SCENARIO_BUNDLES = {
    {AFTER_ENDINGS, {"hae_0", "gae_0", "sae_0", "yae_0", "jae_0"}},
    {NERITH_BEHIND_HISTORY, {"rbh_4_v", "rbh_7_v", "rbh_8_v"}},
    {TOLVEK_AFTER_ENDING, {"vae_3_v", "vae_6_v", "vae_7_v", "vae_8_v"}},
    {TOLVEK_SECRET_ENDINGS, {"v_1", "v_2", "v_3", "v_4", "v_5", "v_6", "v_7"}},
    {U_SECRET_ENDINGS, {"u_2", "u_3", "u_5", "u_6", "u_7"}},
    {PARTY_DAY_ENDINGS,
     {"hge_0_v", "hne_0_v", "gge_0_v", "gne_0_v", "sge_0_v", "sne_0_v", "yge_0_v", "yge_1_v", "yne_0_v", "jge_0_v",
      "jne_0_v", "vge_0_v", "vne_0_v", "une_0_v", "uge_0_v"}},
    {COMMON_ROUTE, {"c33b_1_v", "c33u_1_v", "cp13_6_v", "cp13b_1_v", "cp23b_1_v", "fdp_7_v"}},
    {TORVANE_ROUTE, {"hp1b_1_v", "hp1rb_1_v", "hp2b_1_v", "hp2rb_1_v", "hp3b_1_v"}},
    {DRAV_ROUTE, {"gp1b_1_v", "gp1rb_1_v", "gp2b_1_v", "gp2rb_1_v", "gp3b_1_v"}},
    {CORVIN_ROUTE, {"sp1b_1_v", "sp1rb_1_v", "sp2b_1_v", "sp2rb_1_v", "sp3b_1_v"}},
    {PELLARO_ROUTE, {"yp13_4_v", "yp1b_1_v", "yp1rb_1_v", "yp21_4_v", "yp23_4_v", "yp2b_1_v", "yp2rb_1_v", "yp3b_1_v"}},
    {MIRELKA_ROUTE, {"jp1b_1_v", "jp1rb_1_v", "jp2b_1_v", "jp2rb_1_v", "jp3b_1_v"}},
    {TOLVEK_ROUTE, {"vb1_1_v", "vb1r_1_v", "vb2_1_v", "vb2r_1_v", "vb3_1_v"}},
    {UNKNOWN_ROUTE, {"ub1_1_v", "ub1r_1_v", "ub2_1_v", "ub2r_1_v", "ub3_1_v"}},
    {IVREL_AFTER_ROUTE, {"sage", "sane"}},
};

const VoiceTable VOICE_PHONE_BUNDLES = {
    {COMMON_ROUTE,
     {"c11c_1_1_y",  "c11c_1_2_g",  "c11c_1_3_h",   "c11c_1_3_j",  "c11c_3_7_y",  "c11c_4_7_h",  "c11c_4_8_g",
      "c11c_5_7_j",  "c11c_8_11_h", "c11c_8_11_y",  "c11c_9_10_g", "c11c_9_11_j", "c11r_5_6_j",  "c12c_1_11_g",
      "c12r_1_11_g", "c13c_1_12_j", "c13r_1_12_j",  "c21c_1_11_s", "c22c_1_11_h", "c23c_1_11_s", "c31c_1_11_v",
      "c32c_1_11_v", "c33c_1_11_v", "fdasc_1_11_v", "fdc_1_17_y",  "fdc_1_2_g",   "fdr_7_11_j"}},
    {TORVANE_ROUTE, {"h11c_1_11_h", "h12c_1_11_h", "h13c_1_11_h", "h21c_1_11_h", "h22c_1_11_h", "h23c_1_11_h"}},
    {DRAV_ROUTE,
     {"g11c_1_11_g", "g12c_1_11_g", "g13c_1_11_g", "g21c_1_11_g", "g22c_1_11_g", "g23c_1_11_g", "gb2c_6_6_g"}},
    {CORVIN_ROUTE,
     {"s11c_1_11_s", "s12c_1_11_s", "s13c_1_11_s", "s21c_1_11_s", "s22c_1_11_s", "s23c_1_11_s", "s24c_1_1_g",
      "s24c_1_1_h", "s24c_1_1_j", "s24c_1_1_s", "s24c_1_1_y"}},
    {PELLARO_ROUTE,
     {"y11c_1_11_y", "y12c_1_11_y", "y13c_1_11_y", "y21c_1_11_y", "y22c_1_11_y", "y23c_1_11_y", "yb1c_7_11_y",
      "y13r_1_11_y", "y22r_1_11_y"}},
    {MIRELKA_ROUTE, {"j11c_1_11_j", "j12c_1_11_j", "j13c_1_11_j", "j21c_1_11_j", "j22c_1_11_j", "j23c_1_11_j"}},
    {TOLVEK_ROUTE,
     {"v11c_1_11_v", "v12c_1_11_v", "v13c_1_11_v", "v21c_1_12_v", "v22c_1_12_v", "v23c_1_11_v", "v24c_1_1_v"}},
    {UNKNOWN_ROUTE,
     {"u11c_1_11_x", "u12c_1_11_x", "u13c_1_11_x", "u21c_1_11_x", "u21r_1_2_z", "u22c_1_11_x", "u23c_1_11_x",
      "u24c_1_1_x"}},
    {IVREL_AFTER_ROUTE, {}},
};

}  // namespace Nimbra::Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES
