#include "asset_bundles/config/asset_bundle_constants.h"

// The routes' lists follow the voice bundles that content/story packs.
namespace Nimbra::Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES {

using namespace KEYS;

const VoiceTable VOICE_SCENARIO_BUNDLES = {
    {AFTER_ENDINGS, {"hae_0", "gae_0", "sae_0", "yae_0", "jae_0"}},
    {NERITH_BEHIND_HISTORY, {"rbh_1_v", "rbh_2_v", "rbh_3_v", "rbh_4_v", "rbh_5_v", "rbh_6_v", "rbh_7_v", "rbh_8_v"}},
    {TOLVEK_AFTER_ENDING, {"vae_1_v", "vae_2_v", "vae_3_v", "vae_4_v", "vae_5_v", "vae_6_v", "vae_7_v", "vae_8_v"}},
    {TOLVEK_SECRET_ENDINGS, {"v_1", "v_2", "v_3", "v_4", "v_5", "v_6", "v_7"}},
    {U_SECRET_ENDINGS, {"u_1", "u_2", "u_3", "u_4", "u_5", "u_6", "u_7"}},
    {PARTY_DAY_ENDINGS,
     {"hge_0_v", "hne_0_v", "gge_0_v", "gne_0_v", "sge_0_v", "sne_0_v", "yge_0_v", "yge_1_v", "yne_0_v", "jge_0_v",
      "jne_0_v", "vge_0_v", "vne_0_v", "une_0_v", "uge_0_v"}},
    {COMMON_ROUTE, {"cp13_6_v", "cp13b_1_v"}},
    {TORVANE_ROUTE, {}},
    {DRAV_ROUTE, {}},
    {CORVIN_ROUTE, {}},
    {PELLARO_ROUTE, {}},
    {MIRELKA_ROUTE, {}},
    {TOLVEK_ROUTE, {}},
    {UNKNOWN_ROUTE, {}},
    {IVREL_AFTER_ROUTE, {}},
};

const VoiceTable VOICE_PHONE_BUNDLES = {
    {COMMON_ROUTE, {}},  {TORVANE_ROUTE, {}}, {DRAV_ROUTE, {}},    {CORVIN_ROUTE, {}},      {PELLARO_ROUTE, {}},
    {MIRELKA_ROUTE, {}}, {TOLVEK_ROUTE, {}},  {UNKNOWN_ROUTE, {}}, {IVREL_AFTER_ROUTE, {}},
};

}  // namespace Nimbra::Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES
