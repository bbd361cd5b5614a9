/*
 * Maps the name of a voice or picture to the special story it belongs to and the bundles that
 * story needs. The checks run in a fixed order, Christmas, Valentine, April Fools, and the first
 * match wins. A name that matches none gives an empty package, for which IsValid is false.
 */
#include "extras/special/bundle/arbiter.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/config/asset_bundle_constants.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/special.h"
#include "platform/files.h"
#include "platform/text.h"

namespace Nimbra::Special::Bundle {

namespace NEEDED = Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES;
using Constants::SPECIAL_ROUTES::VALENTINE;
using Platform::Text::Contains;

UpdatePackage Arbiter::GetVoiceUpdates(const std::string& voiceName) {
    if (Control::Special::IsChristmasRoute(voiceName)) return {Constants::SPC_ROUTES::COMMON_1, NEEDED::SPC_FREETALK};
    // Valentine names are recognised by "vd" at any place in the name.
    if (Contains(voiceName, VALENTINE_ID)) return {VALENTINE, NEEDED::SPECIAL_VALENTINE_FREETALK};
    if (Control::Special::IsAprilFoolsRoute(voiceName)) return {Constants::SPF_ROUTES::COMMON_1, NEEDED::SPF_FREETALK};
    return {};
}

UpdatePackage Arbiter::GetCgUpdate(const std::string& cgName) {
    // Must come first: a picture already on the device then needs no package, whatever story it
    // belongs to.
    if (Platform::Files::Exists(BuildLocalCgBundlePath(cgName))) return {};
    if (Control::Special::IsChristmasRoute(cgName))
        return {Constants::SPC_ROUTES::COMMON_1, NEEDED::CHRISTMAS_PICTURES};
    if (Contains(cgName, VALENTINE_ID)) return {VALENTINE, NEEDED::SPECIAL_VALENTINE_PICTURES};
    // One missing picture asks for the whole April Fools set. If the album table had no such rows,
    // the package would still be valid, with an empty list.
    if (Control::Special::IsAprilFoolsRoute(cgName)) return {Constants::SPF_ROUTES::COMMON_1, GetAprilFoolsCGBundles()};
    return {};
}

std::string Arbiter::BuildLocalCgBundlePath(const std::string& cgName) {
    return AssetBundleSystem::AssetBundleManager::GetRelativePath(Constants::ASSET_BUNDLE::DIRECTORY::BIG_TEXTURE +
                                                                  ("/" + cgName));
}

std::vector<std::string> Arbiter::GetAprilFoolsCGBundles() {
    std::vector<std::string> names;
    for (const auto& [name, row] : DataModel::NXDataTable::_PhotoAlbumDic) {
        // The row's route decides whether it belongs here, but its image name is what goes into
        // the list.
        if (Control::Special::IsAprilFoolsRoute(row._route)) names.push_back(row._imageName);
    }
    return names;
}

}  // namespace Nimbra::Special::Bundle
