/*
 * Keeps two tables that map a route key to voice bundle names, one for story scenarios and one for
 * phone voices. The scenario table is fixed in code, while the phone table starts with its route
 * keys and no names until LoadPhoneVoices fills it from the rows of an asset bundle. Readers hold
 * a constant reference to the phone table, so a load changes what they find without their fetching
 * it again.
 */
#include "asset_bundles/config/asset_bundle_constants.h"

#include <algorithm>

#include "foundation/csv_data_loader.h"
#include "foundation/table_error.h"

// The routes' scenario lists follow the voice bundles that content/story packs.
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

namespace {

constexpr char kPhoneVoiceTable[] = "PhoneVoiceTable";

// The function-local static is built on first use, so the reference below can bind to it during
// static initialisation. Later loads assign into the same object, which keeps that reference
// valid.
VoiceTable& LoadedPhoneVoices() {
    static VoiceTable table = BuildPhoneVoices({});
    return table;
}

}  // namespace

const VoiceTable& VOICE_PHONE_BUNDLES = LoadedPhoneVoices();

VoiceTable BuildPhoneVoices(const std::vector<PhoneVoiceRow>& rows) {
    VoiceTable table;
    // Each key gets its entry before a row is read, so a route without rows has an empty list and
    // the table's order does not depend on the rows.
    for (const char* key : {COMMON_ROUTE, TORVANE_ROUTE, DRAV_ROUTE, CORVIN_ROUTE, PELLARO_ROUTE, MIRELKA_ROUTE,
                            TOLVEK_ROUTE, UNKNOWN_ROUTE, IVREL_AFTER_ROUTE})
        table.emplace_back(key, Names());
    for (size_t index = 0; index < rows.size(); ++index) {
        const auto& [key, name] = rows[index];
        // Rows cannot add keys: an unknown one throws, with the row counted from 1, so rows[0] is
        // reported as 1.
        const auto entry = std::ranges::find(table, key, &VoiceTable::value_type::first);
        if (entry == table.end())
            throw TableError(kPhoneVoiceTable, index + 1, "there is no route key \"" + key + "\"");
        entry->second.push_back(name);
    }
    return table;
}

void LoadPhoneVoices() {
    // The new table is complete before it is assigned, so a row that throws leaves the earlier
    // table in place.
    LoadedPhoneVoices() = BuildPhoneVoices(CSVDataLoader<PhoneVoiceRow>().DeserializeFromAssetbundle(kPhoneVoiceTable));
}

}  // namespace Nimbra::Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES
