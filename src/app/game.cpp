/*
 * Starts the game from its command-line options, in the order that its parts depend on. The
 * constructor locks the data folder, lets Services open the settings, storage and backends, and
 * then builds the host. Only after that does its body clear leftovers and lay the options over the
 * stored and device values; the first scene boots last, when all of that is in place.
 */
#include "app/game.h"

#include <CLI/CLI.hpp>

#include "app/held_folder.h"
#include "foundation/config/setting_constants.h"
#include "platform/device.h"
#include "platform/engine/application.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/stored_settings.h"

namespace Nimbra::App {

// The command line keeps references to these members and fills them when it parses, so the options
// must outlive it. A member whose option is not given keeps the value it had.
void Game::Options::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", dataDir, "Where this device keeps its data");
    commandLine.add_option("--services-dir", servicesDir,
                           "Where the local services keep theirs; two devices can share it");
    commandLine.add_option("--locale", locale, "The device's language, such as ko-KR");
    commandLine.add_option("--seed", seed, "Makes chance repeat itself");
    commandLine
        .add_option("--renderer", renderer,
                    "How the window draws: opengl or software. By default OpenGL where a graphics card draws it")
        ->check(CLI::IsMember({"opengl", "software"}));
    commandLine
        .add_option("--edition", edition,
                    "global, or regional: the publisher's edition, which speaks Traditional Chinese and only that")
        ->check(CLI::IsMember({"global", "regional"}));
    commandLine.add_flag("--developer", developer, "Opens the developer tools");
    commandLine.add_flag("--verbose", verbose, "Logs more than warnings");
}

namespace {

/// The language that the start would play in, as far as it can be known without reading the data folder.
std::string StartLanguage(const Game::Options& options) {
    // The edition outranks the rest: regional with the locale ko-KR still gives zh-TW.
    if (options.edition == "regional") return "zh-TW";
    if (!options.language.empty()) return options.language;
    return options.locale.empty() ? Platform::Device::Language() : options.locale;
}

/// What the services need; first, the memory policy is set and the window begins to find out what the machine can do.
Services::Options BeginStart(const Game::Options& options, Backends::Quick::Host::Mode mode) {
    Platform::Memory::ReturnLargeBlocksWhenFreed();
    Backends::Quick::Host::LookAhead(mode, Backends::Quick::RendererNamed(options.renderer));
    // Evaluated as the argument of the services, so the steps above run with the folder already
    // locked and before any service starts.
    return {options.dataDir, options.servicesDir, options.requestBounds};
}

}  // namespace

Game::Game(const Options& options, Backends::Quick::Host::Mode mode)
    : dataFolder(HoldDataFolder(options.dataDir, StartLanguage(options))),
      services(BeginStart(options, mode)),
      host(mode, Backends::Quick::RendererNamed(options.renderer), options.firstScene) {
    // Needs both the lock and the device's storage, which the services have opened by now.
    RemoveUnfinishedWrites();
    if (options.verbose) Platform::Log::SetThreshold(Platform::Log::Level::Info);
    // A seed of 0 counts as given, since the optional is tested and not its value.
    if (options.seed) Platform::Random::Seed(*options.seed);
    if (!options.locale.empty()) Platform::Device::SetLanguage(options.locale);
    if (!options.language.empty())
        Platform::StoredSettings::SetString(Constants::SETTING::PREFS::LOCALE, options.language);
    Platform::Application::IsDeveloper = options.developer;
    Platform::Application::Edition = options.edition;
    host.World().Boot(options.firstScene);
}

}  // namespace Nimbra::App
