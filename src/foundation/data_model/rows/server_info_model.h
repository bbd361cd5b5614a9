/*
 * Gathers the settings that point the game at its servers. Android and iOS have separate fields
 * for both base addresses, so a change for one platform leaves the other as it was.
 */
#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of the server-information table.
struct ServerInfoModel {
    bool ServerCheck = false;
    std::string Version;
    std::string ServerType;
    std::string AndroidBaseURL;
    std::string AndroidInfoBaseURL;
    std::string iOSBaseURL;
    std::string iOSInfoBaseURL;
    std::string CognitoPoolId;
    std::string Region;
    std::string CdnPath;
    std::string S3BucketName;

    auto Columns() {
        return std::tie(ServerCheck, Version, ServerType, AndroidBaseURL, AndroidInfoBaseURL, iOSBaseURL,
                        iOSInfoBaseURL, CognitoPoolId, Region, CdnPath, S3BucketName);
    }
};

}  // namespace Nimbra::DataModel
