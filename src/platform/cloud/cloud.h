#pragma once

#include <memory>
#include <string>

#include "platform/cloud/identity_pool.h"

/// The game's way into the cloud: Connect gives an identity pool, and the pool opens the stores.
namespace Nimbra::Platform::Cloud {

class Backend {
public:
    virtual ~Backend() = default;
    virtual std::shared_ptr<IdentityPool> Connect(const std::string& poolId, const std::string& region,
                                                  IdentityRefresh refresh) = 0;
};

void Install(std::shared_ptr<Backend> backend);

/// A new pool of the installed backend; nothing is sent yet. Null when no backend is installed.
std::shared_ptr<IdentityPool> Connect(const std::string& poolId, const std::string& region, IdentityRefresh refresh);

}  // namespace Nimbra::Platform::Cloud
