#pragma once

#include <string>
#include <vector>

#include "platform/cloud/identity_pool.h"
#include "platform/date_time.h"
#include "platform/http.h"

namespace Nimbra::Backends::Aws {

/// Trades the identity's token for temporary credentials, keeps them until they expire, and signs requests with them.
class CognitoPool : public Platform::Cloud::IdentityPool {
public:
    CognitoPool(std::string region, Platform::Cloud::IdentityRefresh refresh);

    std::shared_ptr<Platform::Cloud::DocumentStore> OpenDocuments(const std::string& storeRegion) override;
    std::shared_ptr<Platform::Cloud::ObjectStore> OpenObjects(const std::string& storeRegion) override;

    /// Without credentials, `done` gets a network error that says why.
    void SendSigned(Platform::Http::Request request, const std::string& service, const std::string& serviceRegion,
                    Platform::Http::Completion done);

private:
    struct Credentials {
        std::string accessKeyId;
        std::string secretKey;
        std::string sessionToken;
        Platform::DateTime expiry;
    };
    /// Gets the reason when there are no credentials.
    using Waiter = Platform::Callback<const std::string&>;

    std::shared_ptr<CognitoPool> Self();
    void WithCredentials(Waiter waiter);
    void RequestCredentials(const Platform::Cloud::IdentityState& identity);
    std::string AcceptCredentials(const Platform::Http::Response& response);
    void WakeWaiters(const std::string& failure);

    std::string region;
    Credentials credentials;
    std::vector<Waiter> waiters;
};

}  // namespace Nimbra::Backends::Aws
