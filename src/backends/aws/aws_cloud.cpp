#include "backends/aws/aws_cloud.h"

#include "backends/aws/cognito_pool.h"

namespace Nimbra::Backends::Aws {

using namespace Platform::Cloud;

// The identity's id already names its pool, so the exchange for credentials has no use for the pool's id.
std::shared_ptr<IdentityPool> AwsCloud::Connect(const std::string&, const std::string& region,
                                                IdentityRefresh refresh) {
    return std::make_shared<CognitoPool>(region, std::move(refresh));
}

}  // namespace Nimbra::Backends::Aws
