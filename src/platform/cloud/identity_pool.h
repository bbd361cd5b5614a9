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
class IdentityPool : public std::enable_shared_from_this<IdentityPool> {
public:
    explicit IdentityPool(IdentityRefresh refresh) : refresh(std::move(refresh)) {}
    virtual ~IdentityPool() = default;

    /// Refreshes the identity unless it is known already. Fails when the refresh gives no id or no token.
    void GetIdentityId(Callback<const Result<std::string>&> done);

    /// `region` is a name such as "us-east-1". A store may outlive the pool's other owners.
    virtual std::shared_ptr<DocumentStore> OpenDocuments(const std::string& region) = 0;
    virtual std::shared_ptr<ObjectStore> OpenObjects(const std::string& region) = 0;

protected:
    /// Gives the known identity, or a fresh one, on a later frame.
    void WithIdentity(Callback<const Result<IdentityState>&> done);
    /// Makes the next use refresh the identity.
    void ForgetIdentity() { identity = {}; }

private:
    IdentityRefresh refresh;
    IdentityState identity;
};

}  // namespace Nimbra::Platform::Cloud
