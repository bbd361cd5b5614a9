#pragma once

#include <memory>

#include "platform/cloud/cloud.h"

namespace Nimbra::Backends::Local {

struct Stores;

/// The cloud interfaces over the embedded stores. Once the stores are gone, every call fails.
class LocalCloud : public Platform::Cloud::Backend {
public:
    explicit LocalCloud(std::weak_ptr<Stores> stores) : stores(std::move(stores)) {}

    std::shared_ptr<Platform::Cloud::IdentityPool> Connect(const std::string& poolId, const std::string& region,
                                                           Platform::Cloud::IdentityRefresh refresh) override;

private:
    std::weak_ptr<Stores> stores;
};

}  // namespace Nimbra::Backends::Local
