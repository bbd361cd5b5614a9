/*
 * Keeps one backend for the whole process and hands each connection request to it; installing
 * another replaces it for later requests.
 */
#include "platform/cloud/cloud.h"

namespace Nimbra::Platform::Cloud {
namespace {

std::shared_ptr<Backend> installed;

}  // namespace

void Install(std::shared_ptr<Backend> backend) { installed = std::move(backend); }

std::shared_ptr<IdentityPool> Connect(const std::string& poolId, const std::string& region, IdentityRefresh refresh) {
    return installed ? installed->Connect(poolId, region, std::move(refresh)) : nullptr;
}

}  // namespace Nimbra::Platform::Cloud
