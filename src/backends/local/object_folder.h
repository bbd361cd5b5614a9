#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/object_store.h"

namespace Nimbra::Backends::Local {

/// Objects as files, a folder for each bucket. Failures, and names that would leave the folder, throw
/// std::runtime_error.
class ObjectFolder {
public:
    /// Buckets that are kept elsewhere, such as the cloud's own when the game's archives live there.
    class SharedBuckets {
    public:
        virtual ~SharedBuckets() = default;
        virtual std::vector<Platform::Cloud::ObjectEntry> List(const std::string& bucket,
                                                               const std::string& prefix) = 0;
        virtual void Delete(const std::string& bucket, const std::string& key) = 0;
    };

    explicit ObjectFolder(std::filesystem::path root) : root(std::move(root)) {}

    /// From now on listings and deletions go there. Call it before anything else uses the folder.
    void Share(std::unique_ptr<SharedBuckets> buckets) { shared = std::move(buckets); }

    void Put(const std::string& bucket, const std::string& key, const std::string& bytes) const;
    std::string Get(const std::string& bucket, const std::string& key) const;
    std::vector<Platform::Cloud::ObjectEntry> List(const std::string& bucket, const std::string& prefix) const;
    void Delete(const std::string& bucket, const std::string& key) const;

private:
    std::filesystem::path FolderOf(const std::string& bucket) const;
    std::filesystem::path FileOf(const std::string& bucket, const std::string& key) const;

    std::filesystem::path root;
    std::unique_ptr<SharedBuckets> shared;
};

}  // namespace Nimbra::Backends::Local
