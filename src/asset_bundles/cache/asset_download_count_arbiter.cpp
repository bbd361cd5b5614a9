/*
 * Reads and writes the bundles' download counts as one file below the external persistent path; a
 * load that finds nothing usable gives an empty map, not an error.
 */
#include "asset_bundles/cache/asset_download_count_arbiter.h"

#include "progress/storage/control.h"
#include "web_service/native/manager.h"

namespace Nimbra::Storage::Cache {

namespace {

std::string Path() { return Native::Manager::GetExternalPersistentPath() + "/asset-download-count.bin"; }

}  // namespace

AssetDownloadCountArbiter::Counts AssetDownloadCountArbiter::Load() {
    return Control::Load<Counts>(Path()).value_or(Counts());
}

void AssetDownloadCountArbiter::Save(const Counts& data) { Control::Save(data, Path()); }

}  // namespace Nimbra::Storage::Cache
