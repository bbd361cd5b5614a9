/*
 * Gathers everything a packing makes in `files`, by file path and then by entry name, and brings a
 * folder into line with it. Add and AddServerFile only store assets; Write decides what to make.
 * It compares a fingerprint of each file's recipes with the one in the manifest of the last run,
 * and asks for bytes only where they differ or the file is gone.
 */
#include "pack/output.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/zip.h"

namespace Nimbra::Pack {
namespace {

namespace Zip = Platform::Zip;
using Entries = std::map<std::string, Asset>;

/// Raise it when a generator gives other bytes for the same recipe.
constexpr size_t kGeneratorVersion = 1;
constexpr char kManifest[] = "packed.tsv";

struct Location {
    std::string File;
    std::string Entry;
};

// "a/b/c.png" becomes the entry "c.png" of server/asset-bundles/Android/a/b.m. Without a slash the
// whole target would serve as both key and entry, so Add refuses such a target first.
Location Locate(const std::string& target) {
    if (target.starts_with("resources/")) return {target, ""};
    if (target.starts_with("videos/")) return {"server/" + target, ""};
    const size_t slash = target.rfind('/');
    return {"server/asset-bundles/Android/" + target.substr(0, slash) + ".m", target.substr(slash + 1)};
}

std::string Fingerprint(const Entries& entries) {
    const std::hash<std::string> hash;
    size_t sum = kGeneratorVersion;
    // The map is sorted, so the order in which assets were added does not matter. The sum wraps on
    // overflow, and no `Make` is called.
    for (const auto& [name, asset] : entries) sum = (sum * 1000003 + hash(name)) * 1000003 + hash(asset.Recipe);
    return std::to_string(sum);
}

std::string BytesOf(const Entries& entries) {
    if (entries.contains("")) return entries.at("").Bytes();
    Zip::Entries bundle;
    for (const auto& [name, asset] : entries) bundle.emplace_back(name, asset.Bytes());
    // One compression serves the whole bundle, chosen by the entry whose name sorts first. There
    // is always one, since a file enters `files` together with an entry.
    const bool sound = bundle.front().first.ends_with(".wav");
    return Zip::Pack(bundle, sound ? Zip::Compression::Store : Zip::Compression::Deflate).value();
}

/// Whole or not at all, but without waiting for the disk: there are hundreds, and all can be made again.
void WriteBuildProduct(const Path& file, const std::string& bytes) {
    const Path unfinished = file.string() + ".tmp";
    Files::CreateFolder(file.parent_path());
    std::ofstream stream(unfinished, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so the test for failure has to follow it.
    stream.close();
    if (!stream) Place{file}.Fail("the file cannot be written");
    std::filesystem::rename(unfinished, file);
}

std::map<std::string, std::string> ReadManifest(const Path& file) {
    std::map<std::string, std::string> fingerprints;
    if (!Files::Exists(file)) return fingerprints;
    for (const auto& row : ReadRows(file)) fingerprints[row.Cells.front()] = row.Cells.back();
    return fingerprints;
}

}  // namespace

void Output::Add(const Place& source, const std::string& target, Asset asset) {
    if (!Files::IsPlainRelativePath(target) || target.find('/') == std::string::npos) {
        source.Fail(fmt::format("\"{}\" is not a valid target", target));
    }
    const auto [file, entry] = Locate(target);
    if (!files[file].emplace(entry, std::move(asset)).second) source.Fail(fmt::format("{} is made twice", target));
}

void Output::AddServerFile(const std::string& name, Asset asset) { files["server/" + name][""] = std::move(asset); }

bool Output::Has(const std::string& target) const {
    const auto [file, entry] = Locate(target);
    const auto found = files.find(file);
    return found != files.end() && found->second.contains(entry);
}

Strings Output::FilesUnder(const std::string& folder) const {
    Strings targets;
    const std::string prefix = folder + '/';
    // The closing slash in the prefix keeps "resources/ab" out of "resources/a", and sorted keys
    // let the walk stop at the first other name.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
        targets.push_back(file->first);
    }
    return targets;
}

Strings Output::Write(const Path& folder) const {
    auto previous = ReadManifest(folder / kManifest);
    Strings written;
    std::string manifest;
    for (const auto& [name, entries] : files) {
        const Path file = folder / name;
        const std::string fingerprint = Fingerprint(entries);
        manifest += name + '\t' + fingerprint + '\n';
        // Looking up a new name adds it to `previous` with an empty fingerprint, which matches
        // none. The clean-up below is not misled, as that name is in `files`.
        if (previous[name] == fingerprint && Files::Exists(file)) continue;
        const std::string bytes = BytesOf(entries);
        // A changed recipe or a lost manifest can still give the same bytes; the file is then left
        // alone and not reported.
        if (Files::Read(file) == bytes) continue;
        WriteBuildProduct(file, bytes);
        written.push_back(name);
    }
    for (const auto& [name, fingerprint] : previous) {
        if (!files.contains(name) && Files::IsPlainRelativePath(name)) Files::Delete(folder / name);
    }
    // The manifest comes last: if a run stops midway, the old fingerprints remain and the next run
    // looks at the changed files again.
    WriteBuildProduct(folder / kManifest, manifest);
    return written;
}

}  // namespace Nimbra::Pack
