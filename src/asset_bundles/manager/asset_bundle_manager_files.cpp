#include <mutex>

#include "asset_bundles/cache/asset_download_count_arbiter.h"
#include "asset_bundles/cache/asset_version_arbiter.h"
#include "asset_bundles/load_asset/split_download_asset_bundle_manager.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/text.h"
#include "web_service/client/server_information.h"
#include "web_service/native/manager.h"

namespace Nimbra::AssetBundleSystem {

using namespace Platform;
using Storage::Cache::AssetDownloadCountArbiter;
using Storage::Cache::AssetVersionArbiter;
using Threading::MainThread;

namespace {

std::mutex versionsLock, countsLock;

constexpr char kPartExtension[] = ".part";
/// The bound of a bundle whose list does not say its size.
constexpr int64_t kLargestUnlistedBundle = int64_t{512} << 20;
AssetVersionArbiter::Versions& AssetsInfo() {
    static auto versions = AssetVersionArbiter::Load();
    return versions;
}

AssetDownloadCountArbiter::Counts& AssetDownloadCount() {
    static auto counts = AssetDownloadCountArbiter::Load();
    return counts;
}

}  // namespace

std::string AssetBundleManager::BundleFolder() {
    return Native::Manager::GetExternalPersistentPath() + "/" + Constants::AWS::S3::DIRECTORY::AB_PREFIX;
}

std::string AssetBundleManager::GetRelativePath(const std::string& bundleName) {
    if (!Files::IsPlainRelativePath(bundleName)) return {};
    return BundleFolder() + "/" + bundleName + Constants::ASSET_BUNDLE::EXTENSION;
}

int AssetBundleManager::ResolveVersionNumber(const std::string& bundleName) {
    const std::string* info = AssetsInfo().Find(bundleName);
    return info ? LoadAsset::SplitDownloadAssetBundleManager::DoParseAssetBundleTimeStamp(*info) : 1;
}

Routine AssetBundleManager::CacheBundle(std::string uri, int64_t size, Action callback, Action fail, int errorCount) {
    const std::string path = GetRelativePath(ExtractRawBundleName(uri));
    const std::string part = path + kPartExtension;
    bool isCached = false;
    // The bundle goes straight to the disk, never whole into memory, and is moved into place once it is whole. Its
    // file is made first, so that a disk that will not take it fails the download before a byte is fetched.
    if (!path.empty() && Files::Write(part, "")) {
        const auto transfer =
            Http::Send({.Url = Nimbra::Control::GamePlay::ServerInformation->CdnPath + "/" + Codec::UrlEscapePath(uri),
                        .MaxBytes = size > 0 ? size : kLargestUnlistedBundle,
                        .BodyFile = part});
        co_await Until([transfer] { return transfer->IsDone; });
        isCached = transfer->Result.Ok() && Files::Move(part, path);
        if (!isCached) Files::Delete(part);
    }

    if (isCached) {
        // The cache knows a bundle by its name and version, and the new version is recorded only once the caller
        // hears back: a bundle fetched again under the version that it had, as after a damaged file, would be read
        // from the cache as the old file.
        ClearCache();
        MainThread::EnqueueAction(callback);
    } else if (errorCount == 0) {
        MainThread::EnqueueCoroutine(CacheBundle(uri, size, callback, fail, errorCount + 1));
    } else {
        MainThread::EnqueueAction(fail);
    }
}

std::string AssetBundleManager::ExtractRawBundleName(const std::string& url) {
    const std::string platform = std::string(Constants::AWS::S3::DIRECTORY::PLATFORM) + "/";
    const std::string_view extension = Constants::ASSET_BUNDLE::EXTENSION;
    const size_t start = url.find(platform);
    if (start == std::string::npos) return {};
    std::string key = url.substr(start + platform.size());
    // Only the last ".m" is the file's: a name may hold the letters elsewhere ("Audio/a.mix"), and cutting it at the
    // first would save the bundle under another name, which no load would find.
    if (key.ends_with(extension)) key.resize(key.size() - extension.size());
    return key;
}

void AssetBundleManager::SaveBundleVersion(const std::string& itemKey, const std::string& info) {
    const std::lock_guard lock(versionsLock);
    AssetsInfo()[itemKey] = info;
    AssetVersionArbiter::Save(AssetsInfo());
}

void AssetBundleManager::SaveBundleDownloadCount(const std::string& itemKey) {
    const bool downloadedBefore = AssetDownloadCountArbiter::Load().contains(itemKey);
    const std::lock_guard lock(countsLock);
    int& count = AssetDownloadCount()[itemKey];
    if (!downloadedBefore) {
        count = 0;
    } else if (!Text::Contains(itemKey, Constants::ASSET_BUNDLE::DIRECTORY::TEXT)) {
        ++count;
    }
    AssetDownloadCountArbiter::Save(AssetDownloadCount());
}

}  // namespace Nimbra::AssetBundleSystem
