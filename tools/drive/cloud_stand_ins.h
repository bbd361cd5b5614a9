#pragma once

#include <sys/types.h>

#include <array>
#include <filesystem>
#include <string>

namespace Nimbra::Drive {

/// Stand-ins for DynamoDB, S3 and Cognito that a script runs on loopback ports, for a journey on the game's real cloud
/// clients. They outlive a `restart`, which hands them on, and end with the journey's last process.
class CloudStandIns {
public:
    /// Runs the script with node; it keeps its objects in `folder`. Throws std::runtime_error when they do not start.
    CloudStandIns(const std::filesystem::path& script, const std::filesystem::path& folder);
    /// Takes over what the process before a restart handed on.
    explicit CloudStandIns(const std::string& handedOn);
    CloudStandIns(const CloudStandIns&) = delete;
    ~CloudStandIns();

    std::string HandOn() const;
    /// Writes the settings of a device whose cloud they are, in its data folder.
    void Serve(const std::filesystem::path& dataDir) const;

private:
    pid_t process = 0;
    /// While it is open, they run.
    int link = -1;
    /// Of the documents, the objects and the identities.
    std::array<int, 3> ports{};
};

}  // namespace Nimbra::Drive
