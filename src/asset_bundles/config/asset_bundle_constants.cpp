/*
 * Lists the bundles that belong to special episodes, routes and branches. The free-talk, picture
 * and Valentine tables hold short names without a directory, whereas the branch tables hold whole
 * bundle keys with their type, so an entry cannot move between the two kinds unchanged. Apart from
 * MissingAssets, everything here stays constant after start-up.
 */
#include "asset_bundles/config/asset_bundle_constants.h"

namespace Nimbra::Config::AssetBundleConstants {

namespace NEED_DOWNLOAD_ASSET_BUNDLES {

// Shared by the whole program and open to change while it runs: names stay here until something
// takes them out.
Names MissingAssets;

const Names SPC_FREETALK = {"freetalk_spc_h", "freetalk_spc_g", "freetalk_spc_s", "freetalk_spc_y",
                            "freetalk_spc_j", "freetalk_spc_r", "freetalk_spc_u", "freetalk_spc_v"};

const Names SPF_FREETALK = {"freetalk_spf_h", "freetalk_spf_g", "freetalk_spf_s", "freetalk_spf_y", "freetalk_spf_j"};

const Names SPECIAL_VALENTINE_FREETALK = {"freetalk_vd_h", "freetalk_vd_g", "freetalk_vd_s", "freetalk_vd_y",
                                          "freetalk_vd_j"};

const Names CHRISTMAS_PICTURES = {"spc1_1_v",     "spc1_5_v",     "spc1_6",       "spc1_7g_v",    "spc1_7y_v",
                                  "spc1_8",       "spc1_9",       "spc2_5",       "spc2_7",       "spc2_9s_v",
                                  "spcdge_0_img", "spcgge_0_img", "spchge_0_img", "spcjge_0_img", "spcsge_0_img",
                                  "spcube_0_img", "spcyge_0_img"};

const Names SPECIAL_VALENTINE_PICTURES = {"vdhae_0_v_img",  "vdgae_0_v_img", "vdsae_0_v_img", "vdsaed_0_v_img",
                                          "vdsaew_0_v_img", "vdjae_0_v_img", "vdyae_0_v_img"};

// Names after the qualified KEYS::NPC_ROUTE are looked up inside KEYS, so the keys need no prefix.
// COMMON_ROUTE, CHRISTMAS_ROUTE and IVREL_AFTER_ROUTE are not among them.
const Names KEYS::NPC_ROUTE = {TORVANE_ROUTE, DRAV_ROUTE,   CORVIN_ROUTE, PELLARO_ROUTE,
                               MIRELKA_ROUTE, TOLVEK_ROUTE, UNKNOWN_ROUTE};

// "street" belongs to two scripts, so removing the bundles of one also takes a background from the
// other. "vdsae" lists the pictures and voices of "vdsaed" and "vdsaew" too.
const std::map<std::string, Names> SPECIAL::VALENTINE::BUNDLES = {
    {"vdhae", {"h_room_together", "h_room_together_sepia", "vdhae_0_v_img", "vdhae_0_v", "freetalk_vd_h"}},
    {"vdgae", {"gvd01_2", "gvd02", "vdgae_0_v_img", "vdgae_0_v", "freetalk_vd_g"}},
    {"vdsae",
     {"s_room_together", "svd03", "svd04", "vdsae_0_v_img", "vdsaed_0_v_img", "vdsaew_0_v_img", "vdsae_0_v",
      "vdsaed_0_v", "vdsaew_0_v", "freetalk_vd_s"}},
    {"vdyae", {"street", "vdyae_0_v_img", "vdyae_0_v", "freetalk_vd_y"}},
    {"vdjae", {"street", "jcafe", "vdjae_0_v_img", "vdjae_0_v", "freetalk_vd_j"}},
};

}  // namespace NEED_DOWNLOAD_ASSET_BUNDLES

// The slash ties a tail to the whole last part of a name: "/g26" does not fit one that ends in
// "xg26". Nor does "/ap18" fit a name ending in "/ap18_spn", which therefore has its own row.
const std::vector<std::pair<std::string, std::string>> TEXT_MESSAGE_BUNDLES::ASSET_BUNDLES = {
    {"/g26", "g"}, {"/ap18", "spf"}, {"/ap18_spn", "spf"}};

namespace BRANCH_ASSETBUNDLES::VALENTINE {
using AssetBundleSystem::BundleType;
const std::map<std::string, BundleType> CORVIN_WHITE = {{"Audio/Scenario/vdsaew_0_v", BundleType::Voice}};
const std::map<std::string, BundleType> CORVIN_DARK = {{"Audio/Scenario/vdsaed_0_v", BundleType::Voice}};
}  // namespace BRANCH_ASSETBUNDLES::VALENTINE

}  // namespace Nimbra::Config::AssetBundleConstants

namespace Nimbra::Config::BundleMapping::BACKGROUND_TEXTURE {

const std::vector<std::string> SpanishLocalizationList = {"s_room", "h_room_night_tv"};

}  // namespace Nimbra::Config::BundleMapping::BACKGROUND_TEXTURE
