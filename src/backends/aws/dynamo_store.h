/*
 * Keeps documents in the DynamoDB tables of one region and delivers its answers through callbacks.
 * The operations share one private call path, which signs with the pool's credentials.
 */
#pragma once

#include <memory>

#include "platform/cloud/document_store.h"
#include "platform/json.h"

namespace Nimbra::Backends::Aws {

class CognitoPool;

class DynamoStore : public Platform::Cloud::DocumentStore {
public:
    using Key = Platform::Cloud::DocumentKey;
    using Done = Platform::Callback<const Platform::Cloud::Status&>;

    DynamoStore(std::shared_ptr<CognitoPool> pool, std::string region)
        : pool(std::move(pool)), region(std::move(region)) {}

    void Put(const Key& key, Platform::Cloud::Document document, Done done) override;
    void PutIf(const Key& key, Platform::Cloud::Document document, Platform::Cloud::Document expected,
               Done done) override;
    void Get(const Key& key, Platform::Callback<const Found&> done) override;
    void Query(const Key& key, Platform::Callback<const Found&> done) override;
    void Delete(const Key& key, Done done) override;

private:
    using Reply = Platform::Cloud::Result<Platform::Json>;

    // Its callback must not rely on `this`: it captures only `done`, so the store may be gone when
    // the answer comes.
    void Call(const std::string& operation, const Platform::Json& body, Platform::Callback<const Reply&> done);

    // Shared, so the pool lives at least as long as the store.
    std::shared_ptr<CognitoPool> pool;
    std::string region;
};

}  // namespace Nimbra::Backends::Aws
