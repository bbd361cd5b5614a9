#include "backends/local/object_folder.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files.h"

namespace Nimbra::Backends::Local {

using namespace Platform;

namespace {

void Check(const Files::Result& result) {
    if (!result) throw std::runtime_error("The object store failed: " + result.Message);
}

}  // namespace

void ObjectFolder::Put(const std::string& bucket, const std::string& key, const std::string& bytes) const {
    Check(Files::Write(FileOf(bucket, key), bytes, Files::Access::OwnerOnly));
}

std::string ObjectFolder::Get(const std::string& bucket, const std::string& key) const {
    std::optional<std::string> bytes = Files::Read(FileOf(bucket, key));
    if (!bytes) throw std::runtime_error("There is no object with that key");
    return std::move(*bytes);
}

std::vector<Cloud::ObjectEntry> ObjectFolder::List(const std::string& bucket, const std::string& prefix) const {
    if (shared) return shared->List(bucket, prefix);
    const Files::Path folder = FolderOf(bucket);
    std::vector<Cloud::ObjectEntry> entries;
    for (const Files::Path& file : Files::ListRecursive(folder)) {
        std::string key = file.lexically_relative(folder).string();
        if (!key.starts_with(prefix)) continue;
        if (const auto size = Files::Size(file)) entries.push_back({std::move(key), *size});
    }
    std::ranges::sort(entries, {}, &Cloud::ObjectEntry::Key);
    return entries;
}

void ObjectFolder::Delete(const std::string& bucket, const std::string& key) const {
    if (shared) return shared->Delete(bucket, key);
    Check(Files::Delete(FileOf(bucket, key)));
}

std::filesystem::path ObjectFolder::FolderOf(const std::string& bucket) const {
    if (!Files::IsPlainPathPart(bucket)) throw std::runtime_error("The bucket's name is not valid");
    return root / bucket;
}

std::filesystem::path ObjectFolder::FileOf(const std::string& bucket, const std::string& key) const {
    if (!Files::IsPlainRelativePath(key)) throw std::runtime_error("The object's key is not valid");
    return FolderOf(bucket) / key;
}

}  // namespace Nimbra::Backends::Local
