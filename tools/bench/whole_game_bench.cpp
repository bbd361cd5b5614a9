#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QTimer>

#include "drive/driver.h"
#include "drive/scratch_folder.h"
#include "foundation/control/level.h"
#include "platform/engine/application.h"
#include "platform/files.h"

// Each of these needs a process of its own, so the benchmark starts itself again with "--measure NAME FOLDER SINCE".

namespace Nimbra::Bench {
namespace {

using Figures = std::map<std::string, double>;

constexpr int kSceneChanges = 200, kStillSeconds = 10;

double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Megabytes(const std::string& field) {
    const std::string status = Platform::Files::Read("/proc/self/status").value();
    return std::stod(status.substr(status.find(field + ":") + field.size() + 1)) / 1024;
}

void Paint(Drive::Driver& game) { game.Host().Window().grabWindow(); }

Figures MakePlayer(Drive::Driver& game, double) {
    game.Include("steps/new-player.journey");
    return {};
}

/// Budget: 200 ms.
Figures FirstFrame(Drive::Driver& game, double start) {
    Paint(game);
    return {{"ms", NowMilliseconds() - start}};
}

/// The scripted waits pass on the virtual clock. Budget: 600 ms.
Figures ReturnToMenu(Drive::Driver& game, double start) {
    game.Include("steps/come-back.journey");
    return FirstFrame(game, start);
}

/// Budgets: 50 ms at the 99th percentile, until the scene is painted; 5 MB of growth.
Figures SceneChanges(Drive::Driver& game, double) {
    constexpr const char* kRound[] = {"DayList", "ChatroomList", "MainMenu", "Setting", "ModeSelect"};
    game.Include("steps/come-back.journey");
    game.Run("tap chatroomButton\ntap day_1/startButton");
    const auto visit = [&](int count) {
        std::vector<double> milliseconds;
        for (int change = 0; change < count; ++change) {
            const double start = NowMilliseconds();
            Control::Level::LoadScene(kRound[change % std::size(kRound)]);
            game.Step();
            Paint(game);
            milliseconds.push_back(NowMilliseconds() - start);
            game.Step(30);
        }
        std::ranges::sort(milliseconds);
        return milliseconds;
    };
    const double firstVisit = visit(2 * std::size(kRound)).back(), before = Megabytes("VmRSS");
    const auto milliseconds = visit(kSceneChanges);
    return {{"p99_ms", milliseconds[kSceneChanges * 99 / 100 - 1]},
            {"first_visit_ms", firstVisit},
            {"growth_MB", Megabytes("VmRSS") - before}};
}

/// Budget: 120 MB.
Figures ChatPeakMemory(Drive::Driver& game, double) {
    game.Include("steps/come-back.journey");
    game.Run("tap chatroomButton\ntap day_1/startButton\ntap room_2/bubbleButton");
    for (int second = 0; second < 30; ++second) {
        game.Advance(1);
        Paint(game);
    }
    game.Run("play");
    Paint(game);
    return {{"peak_MB", Megabytes("VmHWM")}};
}

/// Budget: 1 % of a core.
Figures StillScreen(Drive::Driver::Options options) {
    options.firstScene = "TestEmpty";
    App::Game game(options, Backends::Quick::Host::Mode::Window);
    std::clock_t start = 0;
    QTimer::singleShot(2000, [&] { start = std::clock(); });
    QTimer::singleShot(2000 + 1000 * kStillSeconds, Qt::PreciseTimer, Platform::Application::Quit);
    game.Host().Run();
    return {{"cpu_percent", 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kStillSeconds}};
}

const std::map<std::string, Figures (*)(Drive::Driver&, double)> kMeasurements = {
    {"MakePlayer", MakePlayer},     {"FirstFrame", FirstFrame},         {"ReturnToMenu", ReturnToMenu},
    {"SceneChanges", SceneChanges}, {"ChatPeakMemory", ChatPeakMemory},
};

void MeasureHere(const std::string& name, const std::filesystem::path& folder, double start) {
    Drive::Driver::Options options;
    options.dataDir = folder;
    std::optional<Drive::Driver> game;
    const auto offscreen = kMeasurements.find(name);
    const Figures figures =
        offscreen == kMeasurements.end() ? StillScreen(options) : offscreen->second(game.emplace(options), start);
    for (const auto& [figure, value] : figures) fmt::print("{} {}\n", figure, value);
}

Figures MeasureInNewProcess(const std::string& name, const std::filesystem::path& folder) {
    setenv("NIMBRA_BENCH_FOLDER", folder.c_str(), 1);
    const std::string command =
        fmt::format("QT_QUICK_BACKEND=software exec /proc/{}/exe --measure {} \"$NIMBRA_BENCH_FOLDER\" {}", getpid(),
                    name, NowMilliseconds());
    Figures figures;
    FILE* output = popen(command.c_str(), "r");
    char figure[64];
    for (double value = 0; std::fscanf(output, "%63s %lf", figure, &value) == 2;) figures[figure] = value;
    if (pclose(output) != 0) throw std::runtime_error(name + " failed");
    return figures;
}

void WholeGame(benchmark::State& state, const std::string& name) {
    if (name == "StillScreen" && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return state.SkipWithError("needs a display");
    }
    const Drive::ScratchFolder folder;
    MeasureInNewProcess("MakePlayer", folder.Path());
    for (auto _ : state) {
        for (const auto& [figure, value] : MeasureInNewProcess(name, folder.Path())) state.counters[figure] = value;
    }
}

}  // namespace
}  // namespace Nimbra::Bench

int main(int argc, char** argv) {
    using namespace Nimbra::Bench;
    if (argc == 5 && std::string_view(argv[1]) == "--measure") {
        MeasureHere(argv[2], argv[3], std::stod(argv[4]));
        return 0;
    }
    for (const char* name : {"FirstFrame", "ReturnToMenu", "SceneChanges", "ChatPeakMemory", "StillScreen"}) {
        benchmark::RegisterBenchmark(name, WholeGame, name)->Iterations(1)->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
