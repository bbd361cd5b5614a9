/*
 * Finds the files behind request paths and keeps a version number for each bundle. Open only reads
 * from the folder, while List and Renew go through VersionOf, which compares a file with its
 * stored record and writes the record anew when the file was touched or a renewal is asked for.
 * Listing can therefore write to the database.
 */
#include "backends/local/web/content_library.h"

#include <sys/stat.h>

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/text.h"

namespace Nimbra::Backends::Local {

using namespace Platform;
using Cloud::Attribute;

namespace {

constexpr char kBundles[] = "asset-bundles";
constexpr char kExtension[] = ".m";
constexpr char kVersions[] = "BundleVersion";
/// Where each kind of address leads in the packed content.
constexpr std::pair<std::string_view, const char*> kServed[] = {{"/asset-bundles/", kBundles}, {"/stream/", "videos"}};

}  // namespace

std::shared_ptr<const ServedFile> ContentLibrary::Open(const std::string& path) const {
    for (const auto& [prefix, subfolder] : kServed) {
        if (!path.starts_with(prefix)) continue;
        const std::string name = path.substr(prefix.size());
        // The rest of the path is checked before it is joined to the folder, so it cannot climb
        // out with "..".
        if (Files::IsPlainRelativePath(name)) return ServedFile::Open(folder / subfolder, name);
    }
    return nullptr;
}

std::vector<ContentLibrary::Bundle> ContentLibrary::List(const std::string& platform) {
    if (!Files::IsPlainPathPart(platform)) return {};
    const Files::Path root = folder / kBundles / platform;
    std::vector<Bundle> bundles;
    for (const Files::Path& file : Files::ListRecursive(root)) {
        if (file.extension() != kExtension) continue;
        // Only what can be fetched: no link that leads out of the folder.
        const std::string name = file.lexically_relative(root).string();
        const std::shared_ptr<const ServedFile> served = ServedFile::Open(folder / kBundles, platform + "/" + name);
        if (!served) continue;
        // The key is the path below the platform without its extension: "ui/main.m" is listed as
        // "ui/main", and Renew puts the extension back.
        bundles.push_back({Files::Path(name).replace_extension().string(), VersionOf(file, false), served->Size()});
    }
    return bundles;
}

bool ContentLibrary::Renew(const std::string& platform, const std::string& key) {
    const Files::Path file = folder / kBundles / platform / (key + kExtension);
    if (!Files::Exists(file)) return false;
    VersionOf(file, true);
    return true;
}

int ContentLibrary::VersionOf(const std::filesystem::path& file, bool isRenewed) {
    // The path below the content folder names the record, so equal keys on two platforms have
    // separate versions.
    const std::string name = file.lexically_relative(folder).string();
    const Cloud::Document known = documents.Get(kVersions, name).value_or(Cloud::Document{});
    int version = Attribute(known, "Version").AsInt().value_or(0);

    // Only a file that has been touched is read again.
    struct stat facts {};
    ::stat(file.c_str(), &facts);
    const std::string stamp = Text::Format("{0} {1} {2}", facts.st_size, facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec);
    // A renewal must go on even when the stamp matches, because the file itself has not changed.
    if (!isRenewed && Attribute(known, "Stamp") == stamp) return version;

    const int64_t checksum = Codec::Crc32(Files::Read(file).value_or(""));
    // A file touched without a change of bytes keeps its version. Its new stamp is still stored
    // below, which spares the next call the reading.
    if (isRenewed || Attribute(known, "Checksum") != checksum) {
        // Counting from the file's time keeps versions rising for a device that outlives these records.
        version = std::max(version + 1, static_cast<int>(facts.st_mtim.tv_sec / 60));
    }
    documents.Put(kVersions, name, {{"Version", version}, {"Stamp", stamp}, {"Checksum", checksum}});
    return version;
}

}  // namespace Nimbra::Backends::Local
