#pragma once

#include <memory>
#include <string>

#include "platform/cloud/identity_pool.h"
#include "platform/engine/routine.h"

namespace Nimbra::Cloud::Client {

/// The user's identity in the identity pool of the server information. The game server vouches for it.
class DeveloperAuthenticationCredentials {
public:
    using IdentityReceiver = Platform::Callback<const Platform::Cloud::IdentityState&>;

    explicit DeveloperAuthenticationCredentials(const std::string& loginAlias);

    /// Asks the game server on a later frame. A failed request gives an empty state.
    static void RefreshIdentity(const std::string& login, const IdentityReceiver& callback);
    static Platform::Routine ContactProvider(std::string login, IdentityReceiver callback);

    const std::string login;
    const std::shared_ptr<Platform::Cloud::IdentityPool> Pool;
};

}  // namespace Nimbra::Cloud::Client
