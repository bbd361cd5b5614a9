#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Nimbra::Platform {

/// What each edition has of its own. The addresses, the pool and the bucket make its built-in server-information row.
struct EditionSettings {
    std::string GameServerUrl;
    std::string InfoServerUrl;
    /// Holds "asset-bundles/" and, for the videos, "stream/".
    std::string ContentUrl;
    std::string IdentityPoolId;
    std::string Bucket;
    std::string DeveloperProviderName;
    std::string CrashReportProjectId;
};

/// Every address, key, password and choice of backend; see docs/settings.md. The local services fill in the addresses
/// and secrets that the file leaves empty. Addresses have no trailing "/".
struct Settings {
    /// "local" or "remote": who answers as the web service, the content server and the log.
    std::string WebBackend = "local";
    /// "local" or "aws": where documents and objects are kept.
    std::string CloudBackend = "local";

    /// The folder that holds "ServerInfo.csv" and "ServerInfo_tw.csv".
    std::string ServerInfoUrl;
    /// The user id is appended to this address, so it does end in "/".
    std::string LogUrl;
    EditionSettings Global{.IdentityPoolId = "us-east-1:00000000-0000-4000-8000-000000000001",
                           .Bucket = "nimbra-saves",
                           .DeveloperProviderName = "login.nimbra.example",
                           .CrashReportProjectId = "00000000-0000-4000-8000-0000000000c1"};
    EditionSettings Regional{.IdentityPoolId = "ap-northeast-1:00000000-0000-4000-8000-000000000002",
                             .Bucket = "nimbra-saves-tw",
                             .DeveloperProviderName = "login.tellwick.example",
                             .CrashReportProjectId = "00000000-0000-4000-8000-0000000000c2"};

    /// The text cipher's key: Base64 of 24 bytes.
    std::string CipherKey;
    std::string GuestPassword;
    /// Guest addresses end in "@" and this.
    std::string GuestDomain = "guest.nimbra.example";

    /// For the regional publisher's login kit.
    std::string PublisherAppKey;
    std::string PublisherAppSecret;
    std::string PublisherAccountDomain = "account.tellwick.example";

    /// These replace the cloud provider's own addresses when set.
    std::string DocumentsEndpoint;
    std::string ObjectsEndpoint;
    std::string IdentityEndpoint;

    /// Pages that open in the browser, by name.
    std::map<std::string, std::string> Links;

    /// The page of that name, or `builtIn` when the file names none.
    std::string Link(const std::string& name, const std::string& builtIn) const;

    /// The defaults, changed by the file when there is one. Throws std::runtime_error, naming the file and the
    /// setting, when it is malformed.
    static Settings Load(const std::filesystem::path& file);

    /// The settings in force. They change only at start-up, and in tests.
    static Settings& Current();
};

}  // namespace Nimbra::Platform
