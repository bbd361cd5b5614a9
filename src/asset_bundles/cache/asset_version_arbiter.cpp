/*
 * Keeps the version and size of each bundle in one file, and converts a file of the earlier layout
 * on the load that meets it.
 */
#include "asset_bundles/cache/asset_version_arbiter.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "platform/files.h"
#include "platform/text.h"
#include "progress/storage/control.h"
#include "web_service/native/manager.h"

namespace Nimbra::Storage::Cache {

std::string AssetVersionArbiter::Path() { return Native::Manager::GetExternalPersistentPath() + "/asset-version.bin"; }

AssetVersionArbiter::Versions AssetVersionArbiter::Load() {
    if (auto versions = Control::Load<Versions>(Path())) return *versions;
    // Only a file that does not read as the current layout is tried as plain version numbers.
    const auto earlier = Control::Load<Platform::OrderedMap<std::string, int>>(Path());
    return earlier ? CorrectionPreviousVersion(*earlier) : Versions();
}

void AssetVersionArbiter::Save(const Versions& data) { Control::Save(data, Path()); }

AssetVersionArbiter::Versions AssetVersionArbiter::CorrectionPreviousVersion(
    const Platform::OrderedMap<std::string, int>& assets) {
    Versions versions;
    for (const auto& [key, version] : assets) {
        const auto size = Platform::Files::Size(AssetBundleSystem::AssetBundleManager::GetRelativePath(key));
        // Version 3 with a file of 2048 bytes becomes "3;2048"; a bundle without a size is left
        // out.
        if (size) versions[key] = Platform::Text::Format("{0};{1}", version, *size);
    }
    // Written back at once, so that the next load can succeed at its first attempt.
    Save(versions);
    return versions;
}

}  // namespace Nimbra::Storage::Cache
