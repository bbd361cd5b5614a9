#pragma once

#include "platform/cloud/cloud.h"

namespace Nimbra::Backends::Aws {

/// Cognito, DynamoDB and S3 over their wire protocols, through the platform's HTTP client.
class AwsCloud : public Platform::Cloud::Backend {
public:
    std::shared_ptr<Platform::Cloud::IdentityPool> Connect(const std::string& poolId, const std::string& region,
                                                           Platform::Cloud::IdentityRefresh refresh) override;
};

}  // namespace Nimbra::Backends::Aws
