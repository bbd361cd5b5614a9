#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QQuickWindow>
#include <QTimer>

#include "drive/driver.h"
#include "drive/scratch_folder.h"
#include "foundation/control/level.h"
#include "platform/engine/application.h"
#include "platform/engine/scenes.h"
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

/// From the main menu of a player fresh from the prologue: the first chat, painted as it plays and played out.
Figures PlayFirstChat(Drive::Driver& game) {
    game.Run("tap chatroomButton\ntap day_1/startButton\ntap room_2/bubbleButton");
    for (int second = 0; second < 30; ++second) {
        game.Advance(1);
        Paint(game);
    }
    game.Run("play");
    Paint(game);
    return {{"peak_MB", Megabytes("VmHWM")}};
}

/// A returning player. Budget: 120 MB.
Figures ChatPeakMemory(Drive::Driver& game, double) {
    game.Include("steps/come-back.journey");
    return PlayFirstChat(game);
}

/// A new player, in one process from the first start through the prologue and the first chat. Budget: 110 MB.
Figures NewPlayerPeakMemory(Drive::Driver& game, double) {
    game.Include("steps/new-player.journey");
    return PlayFirstChat(game);
}

/// The splash sequence's own waits, which are its design: 0.5, 1.1, 2 and 1.1 s.
constexpr double kSplashWaitsMilliseconds = 4700;

/// In real time, from the start of the process until the title and its picture are on the screen; `FirstFrame` is the
/// splash's. Budget: 300 ms beyond the splash's own waits.
Figures TitleShown(Drive::Driver& game, double start) {
    Figures figures;
    QQuickWindow& window = game.Host().Window();
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (figures.contains("title_ms") || Platform::Scenes::ActiveName() != "Title" || !game.Shows("startButton"))
            return;
        figures["title_ms"] = NowMilliseconds() - start;
        figures["beyond_waits_ms"] = figures["title_ms"] - kSplashWaitsMilliseconds;
        Platform::Application::Quit();
    });
    QTimer::singleShot(60'000, [] { Platform::Application::Quit(); });
    game.Host().Run();
    if (!figures.contains("title_ms")) throw std::runtime_error("The title never showed");
    return figures;
}

/// A screen left alone in the window, and the way to it from a player in the middle of the first story: a journey of
/// its own, then commands.
struct StillScreen {
    const char* name;
    const char* journey;
    const char* commands;
};

/// The floor has nothing on it that could move.
constexpr StillScreen kStillScreens[] = {
    {"Floor", "", ""},
    {"Title", "", "wait scene Title\nwait startButton"},
    {"LoginQuestion", "", "tap startButton\nwait scene Login\nwait popup/okButton"},
    {"ModeSelect", "", "tap startButton\ntap popup/okButton\nwait scene ModeSelect\nwait no \"Loading the story\""},
    {"MainMenu", "steps/come-back.journey", ""},
    {"ChatroomList", "steps/come-back.journey", "tap chatroomButton\ntap day_1/startButton\nwait scene ChatroomList"},
    {"ChatWaiting", "steps/come-back.journey",
     "tap chatroomButton\ntap day_1/startButton\ntap room_2/bubbleButton\nwait \"Answer\""},
    {"Setting", "steps/come-back.journey", "tap settingButton\nwait scene Setting"},
};

/// The share of a core that the process takes from now on.
class CpuShare {
public:
    CpuShare() : start(std::clock()), wall(NowMilliseconds()) {}

    double Percent() const {
        return 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / (NowMilliseconds() - wall) * 1000;
    }

private:
    std::clock_t start;
    double wall;
};

/// Budgets: 2 % of a core while the window has the focus, 0.5 % while it has not.
Figures RestOn(Drive::Driver& game, const StillScreen& screen) {
    if (*screen.journey) game.Include(screen.journey);
    game.Run(screen.commands);
    QQuickWindow& window = game.Host().Window();
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::afterRendering, &window, [&frames] { ++frames; });
    // Another window takes the focus, as a second program would.
    QWindow elsewhere;
    elsewhere.setGeometry(window.geometry().right() + 20, 0, 40, 40);

    Figures figures;
    std::optional<CpuShare> share;
    const auto measure = [&](const char* name) {
        figures[fmt::format("{}cpu_percent", name)] = share->Percent();
        figures[fmt::format("{}frames_per_second", name)] = frames / static_cast<double>(kStillSeconds);
    };
    // A screen is measured once it rests: the main menu's opening, which draws its gauge a point a frame and lands
    // the ship, lasts about three seconds from the screen's start. It rests as long again once it has lost the focus.
    const int settle = 4000, still = 1000 * kStillSeconds;
    bool lostFocus = false;
    QObject::connect(&window, &QWindow::activeChanged, &window, [&] { lostFocus |= !window.isActive(); });
    const auto restart = [&] {
        share.emplace();
        frames = 0;
        lostFocus = !window.isActive();
    };
    QTimer::singleShot(settle, restart);
    QTimer::singleShot(settle + still, Qt::PreciseTimer, [&] {
        measure("");
        // A focused figure is one only if the window had the focus all along.
        if (!window.isActive() || lostFocus) figures["cpu_percent"] = NAN;
        elsewhere.show();
        elsewhere.requestActivate();
    });
    QTimer::singleShot(2 * settle + still, restart);
    QTimer::singleShot(2 * (settle + still), Qt::PreciseTimer, [&] {
        measure("unfocused_");
        if (window.isActive()) figures["unfocused_cpu_percent"] = NAN;
        Platform::Application::Quit();
    });
    game.Host().Run();
    return figures;
}

const std::map<std::string, Figures (*)(Drive::Driver&, double)> kMeasurements = {
    {"MakePlayer", MakePlayer},     {"FirstFrame", FirstFrame},         {"ReturnToMenu", ReturnToMenu},
    {"SceneChanges", SceneChanges}, {"ChatPeakMemory", ChatPeakMemory}, {"NewPlayerPeakMemory", NewPlayerPeakMemory},
    {"TitleShown", TitleShown},
};

/// These begin with an empty data folder; the others with a player fresh from the prologue.
bool StartsAnew(const std::string& name) { return name == "NewPlayerPeakMemory"; }

/// `renderer` is "offscreen", or "default", "opengl" or "software" in a real window.
void MeasureHere(const std::string& name, const std::string& renderer, const std::filesystem::path& folder,
                 double start) {
    Drive::Driver::Options options;
    options.dataDir = folder;
    if (renderer != "default" && renderer != "offscreen") options.renderer = renderer;
    const auto still = std::ranges::find(kStillScreens, name, &StillScreen::name);
    if (still != std::end(kStillScreens) && still->name == std::string_view("Floor")) options.firstScene = "TestEmpty";
    using Mode = Backends::Quick::Host::Mode;
    Drive::Driver game(options, renderer == "offscreen" ? Mode::Offscreen : Mode::SteppedWindow);
    Figures figures = still != std::end(kStillScreens) ? RestOn(game, *still) : kMeasurements.at(name)(game, start);
    if (renderer != "offscreen") {
        const auto api = game.Host().Window().rendererInterface()->graphicsApi();
        figures["draws_in_software"] = api == QSGRendererInterface::Software;
    }
    for (const auto& [figure, value] : figures) fmt::print("{} {}\n", figure, value);
}

/// The variables that choose the platform and the renderer, as the bench found them. The benchmarks that run the
/// game offscreen in this process change them, and a measurement in a window needs the desktop's.
const std::string& EnvironmentAtStart() {
    static const std::string environment = [] {
        std::string kept = "env -u QT_QUICK_BACKEND";
        for (const char* name : {"QT_QPA_PLATFORM", "QT_ENABLE_HIGHDPI_SCALING"}) {
            const char* value = std::getenv(name);
            kept += value ? fmt::format(" {}='{}'", name, value) : fmt::format(" -u {}", name);
        }
        return kept;
    }();
    return environment;
}

Figures MeasureInNewProcess(const std::string& name, const std::string& renderer, const std::filesystem::path& folder) {
    setenv("NIMBRA_BENCH_FOLDER", folder.c_str(), 1);
    const std::string command = fmt::format("{} /proc/{}/exe --measure {} {} \"$NIMBRA_BENCH_FOLDER\" {}",
                                            EnvironmentAtStart(), getpid(), name, renderer, NowMilliseconds());
    Figures figures;
    FILE* output = popen(command.c_str(), "r");
    char figure[64];
    for (double value = 0; std::fscanf(output, "%63s %lf", figure, &value) == 2;) figures[figure] = value;
    if (pclose(output) != 0) throw std::runtime_error(name + " failed");
    return figures;
}

void WholeGame(benchmark::State& state, const std::string& name, const std::string& renderer) {
    if (renderer != "offscreen" && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return state.SkipWithError("needs a display");
    }
    const Drive::ScratchFolder folder;
    for (auto _ : state) {
        try {
            if (!StartsAnew(name)) MeasureInNewProcess("MakePlayer", "offscreen", folder.Path());
            for (const auto& [figure, value] : MeasureInNewProcess(name, renderer, folder.Path())) {
                state.counters[figure] = value;
            }
        } catch (const std::runtime_error& failure) {
            state.SkipWithError(failure.what());
        }
    }
}

}  // namespace
}  // namespace Nimbra::Bench

int main(int argc, char** argv) {
    using namespace Nimbra::Bench;
    if (argc == 6 && std::string_view(argv[1]) == "--measure") {
        MeasureHere(argv[2], argv[3], argv[4], std::stod(argv[5]));
        return 0;
    }
    EnvironmentAtStart();
    const auto add = [](const std::string& name, const std::string& renderer, int runs = 1) {
        const std::string title = renderer == "offscreen" ? name : name + "/" + renderer;
        auto* benchmark = benchmark::RegisterBenchmark(title.c_str(), WholeGame, name, renderer);
        benchmark->Iterations(1)->Unit(benchmark::kSecond);
        // A figure that the machine's other work moves is the median of several runs, beside its spread.
        if (runs > 1) {
            benchmark->Repetitions(runs)
                ->ComputeStatistics("min", [](const std::vector<double>& v) { return std::ranges::min(v); })
                ->ComputeStatistics("max", [](const std::vector<double>& v) { return std::ranges::max(v); })
                ->ReportAggregatesOnly(true);
        }
    };
    constexpr int kRuns = 5;
    for (const char* name : {"FirstFrame", "ReturnToMenu", "SceneChanges", "ChatPeakMemory", "NewPlayerPeakMemory"})
        add(name, "offscreen");
    // In a real window: the renderer that the machine chooses, and each of them forced.
    for (const char* renderer : {"default", "opengl", "software"}) {
        for (const char* name : {"FirstFrame", "ChatPeakMemory", "NewPlayerPeakMemory"}) add(name, renderer);
        add("TitleShown", renderer, kRuns);
        for (const auto& screen : kStillScreens) add(screen.name, renderer, kRuns);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
