#pragma once

#include <memory>

#include "platform/cloud/object_store.h"
#include "platform/http.h"

namespace Nimbra::Backends::Aws {

class CognitoPool;
class ListingGuard;

/// Made by a shared pointer, which a request that takes several calls holds on to.
class S3Store : public Platform::Cloud::ObjectStore, public std::enable_shared_from_this<S3Store> {
public:
    using Done = Platform::Callback<const Platform::Cloud::Status&>;

    S3Store(std::shared_ptr<CognitoPool> pool, std::string region) : pool(std::move(pool)), region(std::move(region)) {}

    void Put(const std::string& bucket, const std::string& key, std::string bytes, Done done) override;
    void Get(const std::string& bucket, const std::string& key, Platform::Callback<const Bytes&> done) override;
    void List(const std::string& bucket, const std::string& prefix, Platform::Callback<const Listing&> done) override;
    void Delete(const std::string& bucket, std::vector<std::string> keys, Done done) override;

private:
    /// Adds the pages from the one that `token` names onwards.
    void ListFrom(const std::string& bucket, const std::string& prefix, const std::string& token,
                  std::shared_ptr<Listing> listing, std::shared_ptr<ListingGuard> guard,
                  Platform::Callback<const Listing&> done);
    /// The request's address is what follows the bucket's. `keys` are those it names, which must all be plain.
    void Send(const std::string& bucket, const std::vector<std::string>& keys, Platform::Http::Request request,
              Platform::Callback<const Bytes&> done);

    std::shared_ptr<CognitoPool> pool;
    std::string region;
};

}  // namespace Nimbra::Backends::Aws
