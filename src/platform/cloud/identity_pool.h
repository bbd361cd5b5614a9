#pragma once

#include <memory>
#include <string>

#include "platform/action.h"
#include "platform/cloud/document_store.h"
#include "platform/cloud/object_store.h"

namespace Nimbra::Platform::Cloud {

/// A developer-authenticated identity, as the game's own server vouches for it. Empty when that server failed.
struct IdentityState {
    std::string IdentityId;
    std::string ProviderName;
    std::string Token;
    bool FromCache = false;

    bool IsComplete() const { return !IdentityId.empty() && !Token.empty(); }
};

/// Fetches a fresh identity and hands it to its argument, once. Called on the main thread; must not block.
using IdentityRefresh = Callback<Callback<const IdentityState&>>;

/// One signed-in identity, and the stores that act in its name.
class IdentityPool {
public:
    virtual ~IdentityPool() = default;

    /// Refreshes the identity unless it is known already. Fails when the refresh gives no id or no token.
    virtual void GetIdentityId(Callback<const Result<std::string>&> done) = 0;

    /// `region` is a name such as "us-east-1". A store may outlive the pool's other owners.
    virtual std::shared_ptr<DocumentStore> OpenDocuments(const std::string& region) = 0;
    virtual std::shared_ptr<ObjectStore> OpenObjects(const std::string& region) = 0;
};

}  // namespace Nimbra::Platform::Cloud
