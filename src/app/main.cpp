#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/held_folder.h"
#include "backends/qt/notice.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

/// Gives each of standard input, output and error that the game was started without a place that takes nothing:
/// otherwise the next file that the game opens would get its number, and what is printed there would go into that file.
void FillStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) != -1) continue;
        const int nowhere = open("/dev/null", O_RDWR);
        if (nowhere >= 0 && nowhere != stream) {
            dup2(nowhere, stream);
            close(nowhere);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Nimbra;
    FillStandardStreams();

    App::Game::Options options{.dataDir = Platform::Paths::DefaultData()};
    CLI::App commandLine("Nimbra, a story game that plays as a messenger");
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);
    const bool regional = options.edition == "regional";
    // Each edition keeps its own device data, as it would on a phone.
    if (regional && !commandLine.count("--data-dir"))
        options.dataDir = Platform::Paths::DefaultData().concat("-regional");
    const std::string language = options.locale.empty() ? Platform::Device::Language() : options.locale;
    if (!regional && Platform::Text::Split(language, '-').front() == "zh")
        fmt::print("Traditional Chinese is spoken by the regional edition: start it with ./play --edition regional\n");

    try {
        App::Game game(options, Backends::Quick::Host::Mode::Window);
        game.Host().Run();
        return 0;
    } catch (const App::FolderRefused& refusal) {
        // Nothing in the folder is touched: the player is told, and a game that holds it plays on.
        fmt::print(stderr, "{}\n", refusal.what());
        Backends::Quick::ShowNotice(refusal.what(), refusal.CloseText(), language);
        return 1;
    } catch (const std::exception& failure) {
        Platform::Log::Error("{}", failure.what());
        return 1;
    }
}
