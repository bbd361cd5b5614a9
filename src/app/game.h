#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/services.h"
#include "backends/qt/host.h"
#include "platform/folder_lock.h"

namespace CLI {
class App;
}

namespace Nimbra::App {

/// The whole game, put together: services, window and first scene.
class Game {
public:
    struct Options {
        /// Adds the options that every program holding the game has.
        void AddTo(CLI::App& commandLine);

        std::filesystem::path dataDir, servicesDir;
        /// How long the game's requests may take; tests shorten them.
        Backends::Http::Bounds requestBounds;
        std::string locale, edition;
        /// The language to play in, whatever the device's is and whether or not the edition offers it.
        std::string language;
        std::string firstScene = "Splash";
        /// "opengl" or "software"; empty to choose by the machine.
        std::string renderer;
        std::optional<uint64_t> seed;
        bool developer = false, verbose = false;
    };

    /// Throws std::runtime_error when something that the game needs cannot start, and FolderRefused, before anything
    /// in the data folder is read or written, where another game holds that folder.
    Game(const Options& options, Backends::Quick::Host::Mode mode);

    Backends::Quick::Host& Host() { return host; }

private:
    /// First, so that it is held before the services open the folder and let go of only after everything else.
    Platform::FolderLock dataFolder;
    Services services;
    Backends::Quick::Host host;
};

}  // namespace Nimbra::App
