#pragma once

#include <string>

namespace Nimbra::WebService {

/// The cloud settings of the process, drawn from the server-information table.
struct ServerInformation {
    /// Base address of the bundle content server.
    std::string CdnPath;
    std::string CognitoPoolId;
    /// A region name such as "ap-northeast-1".
    std::string Region;
    std::string S3BucketName;
};

}  // namespace Nimbra::WebService
