#include <unistd.h>

#include <CLI/CLI.hpp>

#include "drive/cloud_stand_ins.h"
#include "drive/command.h"
#include "drive/journey.h"
#include "drive/restart.h"
#include "drive/scratch_folder.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace Nimbra::Drive {
namespace {

/// One process's share of a journey: from its start or a `restart` to the next `restart` or its end.
class Run {
public:
    Run() {
        options.AddTo(commandLine);
        commandLine.add_option("--now", now, "The UTC time at which the virtual clock starts");
        commandLine.add_option("--language", options.language, "The language to play in, such as zh-TW");
        commandLine.add_option("--scene", options.firstScene, "The first scene");
        commandLine.add_option("--failure-shot", failureShot, "Where to save the screen when a command fails");
        commandLine.add_option("--cloud-stand-ins", standInsScript,
                               "Plays on the real DynamoDB, S3 and Cognito clients, against the stand-ins that this "
                               "script starts on loopback");
        commandLine.add_flag("--window", byHand, "Opens the journey's first scene in a real window, and plays nothing");
        commandLine.add_flag("--in-window", inWindow,
                             "Plays the journey in a real window, with the renderer that the game would choose");
        // An empty group keeps these four out of the help: they are what `StartAgain` passes to
        // the next process.
        commandLine.add_option("--resume", firstLine)->group("");
        commandLine.add_option("--instead", resumedCommand)->group("");
        commandLine.add_option("--scratch", inheritedScratch)->group("");
        commandLine.add_option("--stand-ins", inheritedStandIns)->group("");
        commandLine.add_option("journey", file, "A journey file, or - for standard input")->required();
        // A repeated option is no error and its last value holds. Both the merging of a journey's
        // options and the arguments added at each restart depend on this.
        for (auto* option : commandLine.get_options()) option->take_last();
    }

    // Gives 0 when the journey is played to its end and 1 when a command fails. Errors outside a
    // command, such as an unreadable journey, pass through to `main`.
    int Main(std::vector<std::string> given) {
        try {
            Prepare(std::move(given));
        } catch (const CLI::ParseError& error) {
            return commandLine.exit(error);
        }
        if (byHand) {
            App::Game(options, Backends::Quick::Host::Mode::Window).Host().Run();
            return 0;
        }
        driver.emplace(options,
                       inWindow ? Backends::Quick::Host::Mode::SteppedWindow : Backends::Quick::Host::Mode::Offscreen);
        for (size_t index = firstLine; index < journey.lines.size(); ++index) {
            const auto& line = journey.lines[index];
            try {
                // The resumed command stands in for the first line only; the exchange empties it,
                // so the following lines run as written. After `monkey 500` restarts with `monkey
                // 120` left, the new process plays `monkey 120` at that index and then goes on to
                // the next line.
                driver->Run(resumedCommand.empty() ? line.text : std::exchange(resumedCommand, {}));
            } catch (const Restart& restart) {
                // Does not return: either the process is replaced or it throws.
                StartAgain(restart, index);
            } catch (const Failure& failure) {
                fmt::print(stderr, "{}FAILED {}: {}\n", driver->Dump(), line.place, failure.what());
                if (!failureShot.empty()) driver->Shot(failureShot);
                return 1;
            }
        }
        return 0;
    }

private:
    // CLI11 takes the words of a vector from its back, so they are handed over in reverse.
    void Parse(const std::vector<std::string>& words) { commandLine.parse(std::vector(words.rbegin(), words.rend())); }

    /// The command line holds over the journey's own options.
    void Prepare(std::vector<std::string> given) {
        // The first parse is needed to learn which journey to read; only then are its options
        // known, and everything is parsed again below.
        Parse(arguments = std::move(given));
        scratch.emplace(inheritedScratch);
        const auto piped = scratch->Path() / "input.journey";
        // Standard input can be read only once. A copy is kept in the scratch folder, and a
        // restarted process, which has inherited that folder, reads the copy.
        if (file == "-" && inheritedScratch.empty())
            Platform::Files::Write(piped, std::string(std::istreambuf_iterator(std::cin), {}));
        journey = Journey::Read(file == "-" ? piped : file);

        auto all = journey.options;
        // The command line comes last and so wins: `options --language zh-TW` in the journey gives
        // way to `--language en` given by hand.
        all.insert(all.end(), arguments.begin(), arguments.end());
        Parse(all);
        if (options.dataDir.empty()) options.dataDir = scratch->Path() / "device";
        if (options.servicesDir.empty()) options.servicesDir = options.dataDir / "services";
        if (!inheritedStandIns.empty()) {
            standIns.emplace(inheritedStandIns);
        } else if (!standInsScript.empty()) {
            standIns.emplace(standInsScript, scratch->Path() / "cloud");
        }
        if (standIns) standIns->Serve(options.dataDir);
        const auto start = now.empty() ? options.now : Platform::DateTime::Parse(now);
        if (!start) throw Failure("{} is no time", now);
        options.now = *start;
    }

    void StartAgain(const Restart& restart, size_t line) {
        // A new device gets an empty name of its own, such as `device-7` for a restart at index 7,
        // while the services folder is passed on unchanged, so what was stored there outlives the
        // device.
        const auto dataDir = restart.newDevice ? scratch->Path() / fmt::format("device-{}", line) : options.dataDir;
        // `main` dropped the program's name, but `execv` expects one in first place.
        arguments.insert(arguments.begin(), "nimbra-drive");
        arguments.insert(arguments.end(),
                         {"--resume", std::to_string(line), "--instead", restart.rest, "--scratch", scratch->Path(),
                          "--data-dir", dataDir, "--services-dir", options.servicesDir, "--now",
                          Platform::Clock::UtcNow().Format("yyyy-MM-dd HH:mm:ss.fffffff")});
        if (standIns) arguments.insert(arguments.end(), {"--stand-ins", standIns->HandOn()});
        driver.reset();
        std::vector<char*> pointers;
        // The pointers lead into `arguments`, which must not change from here on.
        for (auto& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        // Output still in the buffers would vanish with this process's memory.
        std::fflush(nullptr);
        execv("/proc/self/exe", pointers.data());
        throw std::system_error(errno, std::generic_category(), "restart");
    }

    CLI::App commandLine{"Plays a journey through the real game, offscreen and on a virtual clock"};
    std::vector<std::string> arguments;
    Driver::Options options;
    std::string now, resumedCommand;
    std::filesystem::path file, inheritedScratch, failureShot, standInsScript;
    std::string inheritedStandIns;
    size_t firstLine = 0;
    bool byHand = false, inWindow = false;
    Journey journey;
    std::optional<ScratchFolder> scratch;
    std::optional<CloudStandIns> standIns;
    std::optional<Driver> driver;
};

}  // namespace
}  // namespace Nimbra::Drive

int main(int argc, char** argv) {
    try {
        return Nimbra::Drive::Run().Main({argv + 1, argv + argc});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED: {}\n", failure.what());
        return 1;
    }
}
