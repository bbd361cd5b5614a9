#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cloud/object_store.h"

namespace Nimbra::Backends::Local {

/// Objects as files, a folder for each bucket. Failures, and names that would leave the folder, throw
/// std::runtime_error.
class ObjectFolder {
public:
    explicit ObjectFolder(std::filesystem::path root) : root(std::move(root)) {}

    void Put(const std::string& bucket, const std::string& key, const std::string& bytes) const;
    std::string Get(const std::string& bucket, const std::string& key) const;
    std::vector<Platform::Cloud::ObjectEntry> List(const std::string& bucket, const std::string& prefix) const;
    void Delete(const std::string& bucket, const std::string& key) const;

private:
    std::filesystem::path FolderOf(const std::string& bucket) const;
    std::filesystem::path FileOf(const std::string& bucket, const std::string& key) const;

    std::filesystem::path root;
};

}  // namespace Nimbra::Backends::Local
