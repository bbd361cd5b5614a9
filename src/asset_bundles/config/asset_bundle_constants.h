#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "asset_bundles/config/extra_bundle_name_swap.h"
#include "asset_bundles/manager/bundle_type.h"

/// Ties bundles to story content. A short name is the last part of a bundle key; the reader adds the directory.
namespace Nimbra::Config::AssetBundleConstants {

using Names = std::vector<std::string>;

namespace NEED_DOWNLOAD_ASSET_BUNDLES {

/// Short names of the text bundles that a lookup found not loaded.
extern Names MissingAssets;

extern const Names SPC_FREETALK;
extern const Names SPF_FREETALK;
extern const Names SPECIAL_VALENTINE_FREETALK;
extern const Names CHRISTMAS_PICTURES;
extern const Names SPECIAL_VALENTINE_PICTURES;

/// Short voice-bundle names under the `KEYS`, in story order.
using VoiceTable = std::vector<std::pair<std::string, Names>>;
extern const VoiceTable VOICE_SCENARIO_BUNDLES;
/// Read from "PhoneVoiceTable", which the packer derives from the content's calls.
extern const VoiceTable& VOICE_PHONE_BUNDLES;

/// A row of "PhoneVoiceTable": a call's voice bundle and the key of the route that checks it.
struct PhoneVoiceRow {
    std::string Key;
    std::string Name;

    auto Columns() { return std::tie(Key, Name); }
};

/// Files the names under their keys, in the rows' order; every route key is there, if only with no names. A row of
/// another key throws TableError.
VoiceTable BuildPhoneVoices(const std::vector<PhoneVoiceRow>& rows);
/// Reads "PhoneVoiceTable" from the data tables that the game loads.
void LoadPhoneVoices();

namespace TYPE {
inline constexpr char SCENARIO_VOICE[] = "scenario_voice";
inline constexpr char PHONE_VOICE[] = "phone_voice";
inline constexpr char CG[] = "cg";
inline constexpr char ALL[] = "all";
}  // namespace TYPE

namespace KEYS {
inline constexpr char AFTER_ENDINGS[] = "after_endings";
inline constexpr char NERITH_BEHIND_HISTORY[] = "nerith_behind_story";
inline constexpr char TOLVEK_AFTER_ENDING[] = "v_after_ending";
inline constexpr char TOLVEK_SECRET_ENDINGS[] = "v_secret_ending";
inline constexpr char U_SECRET_ENDINGS[] = "u_secret_ending";
inline constexpr char PARTY_DAY_ENDINGS[] = "party_day_endings";
inline constexpr char COMMON_ROUTE[] = "common_route";
inline constexpr char TORVANE_ROUTE[] = "torvane_route";
inline constexpr char DRAV_ROUTE[] = "drav_route";
inline constexpr char CORVIN_ROUTE[] = "corvin_route";
inline constexpr char PELLARO_ROUTE[] = "pellaro_route";
inline constexpr char MIRELKA_ROUTE[] = "mirelka_route";
inline constexpr char CHRISTMAS_ROUTE[] = "spc_route";
inline constexpr char TOLVEK_ROUTE[] = "v_route";
inline constexpr char UNKNOWN_ROUTE[] = "unknown_route";
inline constexpr char IVREL_AFTER_ROUTE[] = "ivrel_after_route";

/// The keys of the character routes.
extern const Names NPC_ROUTE;
}  // namespace KEYS

namespace SPECIAL::VALENTINE {
/// Valentine script to its background, picture, voice and free-talk bundles.
extern const std::map<std::string, Names> BUNDLES;
}  // namespace SPECIAL::VALENTINE

}  // namespace NEED_DOWNLOAD_ASSET_BUNDLES

namespace TEXT_MESSAGE_BUNDLES {
/// Tail of a big-image bundle name, and the route whose text messages show it.
extern const std::vector<std::pair<std::string, std::string>> ASSET_BUNDLES;
}  // namespace TEXT_MESSAGE_BUNDLES

namespace BRANCH_ASSETBUNDLES::VALENTINE {
extern const std::map<std::string, AssetBundleSystem::BundleType> CORVIN_WHITE;
extern const std::map<std::string, AssetBundleSystem::BundleType> CORVIN_DARK;
}  // namespace BRANCH_ASSETBUNDLES::VALENTINE

}  // namespace Nimbra::Config::AssetBundleConstants

namespace Nimbra::Config::BundleMapping::BACKGROUND_TEXTURE {

/// Backgrounds that have a Spanish variant.
extern const std::vector<std::string> SpanishLocalizationList;

}  // namespace Nimbra::Config::BundleMapping::BACKGROUND_TEXTURE
