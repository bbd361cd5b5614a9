#pragma once

#include <filesystem>
#include <string>

namespace Nimbra::Platform {

/// Every address, key, password and choice of backend; see docs/settings.md. The local services fill in what the file
/// leaves empty. Addresses have no trailing "/".
struct Settings {
    /// "local" or "remote": who answers the web service's and the content server's requests.
    std::string WebBackend = "local";
    std::string WebServiceUrl;
    /// Holds "asset-bundles/" and "videos/".
    std::string ContentUrl;
    std::string LogUrl;
    std::string ServerInfoUrl;
    std::string CipherKey;
    std::string CipherVector;
    std::string GuestPassword;

    /// "local" or "aws": where documents and objects are kept.
    std::string CloudBackend = "local";
    std::string AwsRegion;
    std::string IdentityPoolId;
    std::string Bucket;

    /// The settings in force. They change only at start-up, and in tests.
    static Settings& Current();
};

}  // namespace Nimbra::Platform
