/*
 * Supplies the comment archive with the guest information text of the current language, read from
 * an asset bundle whose name ends in that language's suffix.
 */
#include "guests/guest_list/archive_manager.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"

namespace Nimbra::GuestList {

using AssetBundleSystem::AssetBundleManager;

ArchiveManager::ArchiveManager()
    : CommentArchive(AssetBundleManager::LoadText(BundleName(), "guest_info"), BundleName()) {}

std::string ArchiveManager::BundleName() {
    return Config::Constants::ASSET_BUNDLE::TEXT_PARTY + AssetBundleManager::GetLanguageSuffix();
}

}  // namespace Nimbra::GuestList
