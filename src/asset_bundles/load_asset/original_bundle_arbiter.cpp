/*
 * Picks voice bundle names for one route from the scenario and phone tables. GetOriginalUpdates
 * settles which route counts, turns the first letter of its code into marks, and lets Collect
 * gather the names that contain one of them under the requested keys. For the type that covers
 * both tables, scenario names come before phone names.
 */
#include "asset_bundles/load_asset/original_bundle_arbiter.h"

#include <algorithm>

#include "asset_bundles/config/asset_bundle_constants.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"

namespace Nimbra::Control {

using namespace Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES;
using Config::AssetBundleConstants::Names;

namespace {

/// Adds the names under the wanted keys that contain one of the marks.
void Collect(const VoiceTable& table, const Names& wantedKeys, const Names& marks, Names& result) {
    // The result follows the table's order, not that of wantedKeys, and a key that is wanted twice
    // still gives its names once.
    for (const auto& [key, names] : table) {
        if (std::ranges::count(wantedKeys, key) == 0) continue;
        std::ranges::copy_if(names, std::back_inserter(result), [&](const std::string& name) {
            return std::ranges::any_of(marks, [&](const auto& mark) { return Platform::Text::Contains(name, mark); });
        });
    }
}

}  // namespace

std::optional<Names> OriginalBundleArbiter::GetOriginalUpdates(const Names& bundleKeys, const std::string& bundleType,
                                                               const std::optional<std::string>& route) {
    const bool scenario = bundleType == TYPE::SCENARIO_VOICE || bundleType == TYPE::ALL;
    const bool phone = bundleType == TYPE::PHONE_VOICE || bundleType == TYPE::ALL;
    // Extra mode overrides even a route that the caller passed. A passed route that is empty does
    // not fall back to the save state; it ends in the return below.
    const std::string code = Extra::ExtraMode ? Extra::SelectRoute : route ? *route : Cloud::Manager::GetCurrentRoute();
    // An empty code must stop here, as its empty letter would be found in every name. No value
    // means that nothing applies, whereas an empty list means that no name matched.
    if (code.empty() || Special::IsChristmasRoute(code) || Special::IsAprilFoolsRoute(code) || !(scenario || phone))
        return std::nullopt;

    const std::string letter = code.substr(0, 1);
    const bool party = std::ranges::count(bundleKeys, KEYS::PARTY_DAY_ENDINGS) > 0;
    Names result;
    // Party names need the longer marks: "g" alone would also match "hge_0_v", while "gne" and
    // "gge" pick just "gne_0_v" and "gge_0_v".
    if (scenario)
        Collect(VOICE_SCENARIO_BUNDLES, bundleKeys, party ? Names{letter + "ne", letter + "ge"} : Names{letter},
                result);
    if (phone) Collect(VOICE_PHONE_BUNDLES, bundleKeys, {letter + "1", letter + "2", letter + "b"}, result);
    return result;
}

}  // namespace Nimbra::Control
