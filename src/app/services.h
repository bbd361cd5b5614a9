#pragma once

#include <filesystem>
#include <memory>

#include "backends/http/bounds.h"

namespace Nimbra::Backends::Local {
class LocalServices;
}

namespace Nimbra::App {

/// Reads the settings, opens the device's storage, and runs the chosen backends for as long as it lives.
class Services {
public:
    struct Options {
        std::filesystem::path dataDir;
        /// Where the local services keep their data; by default inside `dataDir`.
        std::filesystem::path servicesDir;
        /// How long the game's requests may take.
        Backends::Http::Bounds requestBounds;
    };

    /// Throws std::runtime_error when the settings are malformed or a service cannot start.
    explicit Services(const Options& options);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The local services of the running instance; null when everything is remote.
    static Backends::Local::LocalServices* Local();

private:
    std::unique_ptr<Backends::Local::LocalServices> local;
};

}  // namespace Nimbra::App
