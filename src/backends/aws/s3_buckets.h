#pragma once

#include <memory>
#include <string>

#include "backends/local/object_folder.h"
#include "platform/http.h"

namespace Nimbra::Backends::Http {
class CurlClient;
}

namespace Nimbra::Backends::Aws {

/// The buckets of an S3 endpoint, for the local web service: it then deletes a user's archives where the game keeps
/// them. Each call waits for its answer; a failure throws std::runtime_error.
class S3Buckets : public Local::ObjectFolder::SharedBuckets {
public:
    S3Buckets(std::string endpoint, std::string region);
    ~S3Buckets() override;

    std::vector<Platform::Cloud::ObjectEntry> List(const std::string& bucket, const std::string& prefix) override;
    void Delete(const std::string& bucket, const std::string& key) override;

private:
    /// `request`'s address is what follows the bucket's.
    std::string Call(const std::string& bucket, Platform::Http::Request request);

    const std::string endpoint, region;
    std::unique_ptr<Http::CurlClient> client;
};

}  // namespace Nimbra::Backends::Aws
