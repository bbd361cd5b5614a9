#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/log.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
    using namespace Nimbra;

    App::Game::Options options{.dataDir = Platform::Paths::DefaultData()};
    CLI::App commandLine("Nimbra, a story game that plays as a messenger");
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        App::Game game(options, Backends::Quick::Host::Mode::Window);
        game.Host().Run();
        return 0;
    } catch (const std::exception& failure) {
        Platform::Log::Error("{}", failure.what());
        return 1;
    }
}
