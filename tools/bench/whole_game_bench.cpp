#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <unistd.h>

#include <ctime>
#include <numeric>
#include <span>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "backends/qt/item_node.h"
#include "backends/qt/opengl_question.h"
#include "backends/qt/renderer.h"
#include "bench/figures.h"
#include "bench/report.h"
#include "bench/stepped_picture.h"
#include "drive/driver.h"
#include "drive/failure.h"
#include "drive/scratch_folder.h"
#include "drive/screen.h"
#include "foundation/config/story_constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "platform/clock.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/engine/scenes.h"
#include "platform/files.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/life_time_photo.h"
#include "progress/cloud/save/text_message.h"

// Each of these needs a process of its own, so the benchmark starts itself again with "--measure NAME FOLDER SINCE".

namespace Nimbra::Bench {
namespace {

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

/// A player of one day, whose Messages list fills the screen as the late player's does: 15 threads.
Figures MakeFirstDayPlayer(Drive::Driver& game, double) {
    game.Include("steps/new-player.journey");
    game.Run("play day 1\nanswer letters\nread texts");
    return {{"threads", static_cast<double>(Cloud::Manager::Player->TextMessages.size())}};
}

/// Lives the eleven days of a route, with every chat, call, thread and letter, ten slots and the whole album; and
/// counts what the player then holds.
Figures MakeLatePlayer(Drive::Driver& game, double) {
    game.Include("steps/late-game.journey");
    const auto& player = *Cloud::Manager::Player;
    double textLines = 0, pictures = 0;
    for (const auto& thread : player.TextMessages) textLines += static_cast<double>(thread->DatedUids.size());
    for (const auto& [name, picture] : DataModel::NXDataTable::GetAllDic()) {
        const auto* album = player.LTPhoto->FindAlbum(picture._characterName);
        pictures += album && picture._index >= 0 && picture._index < std::ssize(*album) &&
                    (*album)[picture._index] != Constants::PHOTO_ALBUM::STATUS::LOCKED;
    }
    return {{"text_lines", textLines},
            {"threads", static_cast<double>(player.TextMessages.size())},
            {"chats", static_cast<double>(player.Scripts.size())},
            {"calls", static_cast<double>(player.CallHistory.size())},
            {"letters", static_cast<double>(player.Emails.size())},
            {"slots", static_cast<double>(
                          std::ranges::count_if(player.SaveStates, [](const auto& slot) { return slot != nullptr; }))},
            {"pictures", pictures},
            {"pictures_in_the_album", static_cast<double>(DataModel::NXDataTable::GetAllDic().size())}};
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

/// Forty commits of the hearts' file, forty of all six files, and forty that change nothing, from the main menu.
Figures CommitOne(Drive::Driver& game, double) {
    game.Include("steps/come-back.journey");
    return MeasureCommits(game, Commits::One);
}

Figures CommitAll(Drive::Driver& game, double) {
    game.Include("steps/come-back.journey");
    return MeasureCommits(game, Commits::All);
}

Figures CommitNothing(Drive::Driver& game, double) {
    game.Include("steps/come-back.journey");
    return MeasureCommits(game, Commits::Nothing);
}

/// Runs the commands and then frames until the condition holds with no loading shown, and gives the real time that it
/// took.
double MillisecondsUntil(Drive::Driver& game, std::string_view commands, const std::function<bool()>& condition) {
    const double start = NowMilliseconds();
    game.Run(commands);
    if (!game.RunUntil([&] { return condition() && !game.Shows("loadingOverlay"); }))
        throw std::runtime_error("the step never ended");
    return NowMilliseconds() - start;
}

/// From the main menu to the list of slots, to save (`saveButton`) or to load (`loadButton`), past the reminder that a
/// guest's slots stay on the device.
void OpenSlots(Drive::Driver& game, std::string_view button) {
    if (Platform::Scenes::ActiveName() != "ModeSelect") game.Run("back\nwait scene ModeSelect");
    game.Run(
        fmt::format("set doc User $user Hourglass 100\ntap saveLoadButton\ntap {}\nwait scene SaveStateList", button));
    if (game.RunUntil([&] { return game.Shows("popup/\"A guest account\""); }, 1)) game.Run("tap popup/okButton");
}

/// Fills the first slot unless it is filled already.
void FillFirstSlot(Drive::Driver& game) {
    OpenSlots(game, "saveButton");
    if (!game.Shows("slot_1/trashButton"))
        game.Run("tap slot_1/mainButton\ntap popup/okButton\nwait slot_1/trashButton\ntap popup/okButton");
}

/// The game of the moment saved over that of the first slot, from the answer to the question until the list says so.
Figures SlotSave(Drive::Driver& game, double) {
    game.Include("steps/come-back.journey");
    FillFirstSlot(game);
    game.Run("tap slot_1/mainButton\nwait popup/okButton");
    return {{"ms", MillisecondsUntil(game, "tap popup/okButton",
                                     [&] { return game.Shows("\"Your save slots are up to date.\""); })}};
}

/// The game of the first slot loaded, from the answer to the question until its main menu shows.
Figures SlotLoad(Drive::Driver& game, double) {
    game.Include("steps/come-back.journey");
    FillFirstSlot(game);
    OpenSlots(game, "loadButton");
    game.Run("tap slot_1/mainButton\nwait popup/okButton");
    return {{"ms", MillisecondsUntil(game, "tap popup/okButton\ndownload",
                                     [] { return Platform::Scenes::ActiveName() == "MainMenu"; })}};
}

/// A list, the way to it from the main menu, and what moves it: the wheel, across where `across`, or taps on `forward`
/// and then on `backward` where they show, such as the pages of a list that turns them.
struct ScrolledList {
    const char* name;
    const char* way;
    const char* target;
    bool across = false;
    const char* forward = nullptr;
    const char* backward = nullptr;
};

const ScrolledList kScrolledLists[] = {
    // The first, which the opening of the Messages list scrolls too.
    {.name = "messages", .way = "tap messageButton\nwait scene TextMessageList", .target = "scrollRect"},
    {.name = "thread", .way = "tap messageButton\ntap thread_y\nwait scene TextMessage", .target = "chatScrollRect"},
    {.name = "days", .way = "tap chatroomButton\nwait scene DayList", .target = "scrollRect", .across = true},
    {.name = "chat_history",
     .way = "tap chatroomButton\ntap day_1/startButton\nwait scene ChatroomList",
     .target = "scrollRect"},
    {.name = "calls", .way = "tap callButton\nwait scene CallHistory", .target = "scrollRect"},
    {.name = "emails",
     .way = "tap emailButton\nwait scene EmailBox",
     .target = "listContent",
     .forward = "rightButton",
     .backward = "leftButton"},
};

constexpr int kScrollFrames = 120;
constexpr double kFrameBudgetMs = 16;
constexpr double kLateGoal = 1.25;

QPointF AimAt(Drive::Driver& game, std::string_view target) {
    const auto found = game.Find(target);
    if (found.empty()) throw std::runtime_error(fmt::format("{} does not show", target));
    return Drive::Screen::Aim(*Backends::Quick::ItemNode::ItemOf(*found.front().GetNode()));
}

/// Times frames in the window, each from its input until the window has drawn what it changed.
class TimedFrames {
public:
    explicit TimedFrames(QQuickWindow& window)
        : window(window), connection(QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
              swapped = true;
              ++drawn;
          })) {}
    TimedFrames(const TimedFrames&) = delete;
    TimedFrames& operator=(const TimedFrames&) = delete;
    ~TimedFrames() { QObject::disconnect(connection); }

    /// Runs `frame`, which gives the input and runs the game's frame, and waits for the window to draw it. Gives
    /// whether the frame changed anything to draw.
    bool Time(const std::function<void()>& frame) {
        const double start = NowMilliseconds();
        swapped = false;
        frame();
        // A frame that changed nothing draws nothing.
        const bool draws = QQuickWindowPrivate::get(&window)->dirtyItemList != nullptr;
        for (const double waited = NowMilliseconds(); draws && !swapped && NowMilliseconds() - waited < 100;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        milliseconds.push_back(NowMilliseconds() - start);
        return draws;
    }

    /// The frames' times, in the order in which they ran.
    std::vector<double> milliseconds;
    int drawn = 0;

private:
    QQuickWindow& window;
    bool swapped = false;
    QMetaObject::Connection connection;
};

/// Each frame of the list of the screen that shows, moved on every other frame, forward and then back. Budget: no
/// frame over 16 ms.
void ScrollHere(Drive::Driver& game, const ScrolledList& list, Figures& figures) {
    QQuickWindow& window = game.Host().Window();
    const QPointF middle = AimAt(game, list.target);
    std::optional<QPointF> forward, backward;
    // A list of one page has no buttons to turn it, and gets the wheel.
    if (list.forward && game.Shows(list.forward))
        forward = AimAt(game, list.forward), backward = AimAt(game, list.backward);
    TimedFrames timed(window);
    for (int frame = 0; frame < kScrollFrames; ++frame) {
        const bool onward = frame < kScrollFrames / 2;
        timed.Time([&] {
            if (frame % 2 == 1) {
                game.Step();
            } else if (forward) {
                const QPointF at = onward ? *forward : *backward;
                game.TapAt(at.x(), at.y());
            } else {
                const int notch = onward ? -120 : 120;
                const QPoint turn = list.across ? QPoint(notch, 0) : QPoint(0, notch);
                // As the window system sends it, as the driver's wheel does.
                QWindowSystemInterface::handleWheelEvent(&window, middle, window.mapToGlobal(middle), {}, turn);
                QWindowSystemInterface::flushWindowSystemEvents();
                game.Step();
            }
        });
    }
    auto frames = timed.milliseconds;
    std::ranges::sort(frames);
    figures[fmt::format("{}_frames_drawn", list.name)] = timed.drawn;
    figures[fmt::format("{}_worst_frame_ms", list.name)] = frames.back();
    figures[fmt::format("{}_p95_frame_ms", list.name)] = frames[frames.size() * 95 / 100];
    figures[fmt::format("{}_share_over_16ms", list.name)] =
        static_cast<double>(std::ranges::count_if(frames, [](double ms) { return ms > kFrameBudgetMs; })) /
        static_cast<double>(frames.size());
}

void BackToMenu(Drive::Driver& game) {
    for (int back = 0; back < 3 && Platform::Scenes::ActiveName() != "MainMenu"; ++back) game.Run("back");
    game.Run("wait scene MainMenu");
}

void Scroll(Drive::Driver& game, const ScrolledList& list, Figures& figures) {
    game.Run(list.way);
    game.Step(30);
    ScrollHere(game, list, figures);
    BackToMenu(game);
}

/// The lists scrolled in the window, and the peak memory of the whole visit.
Figures Scrolls(Drive::Driver& game, double) {
    game.Include("steps/come-back.journey");
    // A new player's first texts arrive within the minute.
    game.Advance(60);
    Figures figures;
    for (const auto& list : kScrolledLists) Scroll(game, list, figures);
    figures["peak_MB"] = Megabytes("VmHWM");
    return figures;
}

/// A list that has come to rest draws nothing for this many frames.
constexpr int kRestingFrames = 10;
/// An opening that has not come to rest after these, five seconds, has failed.
constexpr int kMostOpeningFrames = 300;

/// Each frame from `act` until `scene` shows and has drawn nothing for `resting` frames, without those; with none,
/// until the first frame that draws it. A screen that never stops moving, as the main menu, is timed until it shows.
std::vector<double> UntilRest(Drive::Driver& game, const std::function<void()>& act, std::string_view scene,
                              int resting = kRestingFrames) {
    TimedFrames timed(game.Host().Window());
    timed.Time(act);
    size_t lastDrawing = 0;
    for (int frame = 0; frame < kMostOpeningFrames; ++frame) {
        if (timed.Time([&] { game.Step(); })) lastDrawing = timed.milliseconds.size() - 1;
        const bool rests = timed.milliseconds.size() - 1 - lastDrawing >= static_cast<size_t>(resting);
        if (rests && Platform::Scenes::ActiveName() == scene && !game.Shows("loadingOverlay")) break;
    }
    if (Platform::Scenes::ActiveName() != scene) throw std::runtime_error(fmt::format("{} never showed", scene));
    timed.milliseconds.resize(lastDrawing + 1);
    return timed.milliseconds;
}

void AddFrames(Figures& figures, const std::string& name, const std::vector<double>& frames) {
    figures[name + "_ms"] = std::accumulate(frames.begin(), frames.end(), 0.0);
    figures[name + "_worst_frame_ms"] = std::ranges::max(frames);
    figures[name + "_frames"] = static_cast<double>(frames.size());
}

/// The Messages list opened from the main menu, each frame timed from the tap until the list has come to rest, then
/// scrolled, and left by its back button until the main menu shows; and the threads that the player holds.
/// Budgets: no frame of the opening or of the scroll over 16 ms.
Figures Messages(Drive::Driver& game, double) {
    game.Include("steps/come-back.journey");
    game.Advance(60);
    game.Step(30);
    const QPointF button = AimAt(game, "messageButton");
    Figures figures = {{"threads", static_cast<double>(Cloud::Manager::Player->TextMessages.size())}};
    AddFrames(figures, "open",
              UntilRest(
                  game, [&] { game.TapAt(button.x(), button.y()); }, "TextMessageList"));
    ScrollHere(game, kScrolledLists[0], figures);
    game.Step(30);
    const QPointF back = AimAt(game, "backButton");
    AddFrames(figures, "close",
              UntilRest(
                  game, [&] { game.TapAt(back.x(), back.y()); }, "MainMenu", 0));
    return figures;
}

double ThreadCpuMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

/// The call history and the e-mail box opened from the main menu, each from the tap until its scene has started and
/// is painted: the time, and the main thread's time on the processor, so that the rest is its waits; of that time the
/// painting, which offscreen the main thread does itself; the rows that it shows and the pictures that it reads.
Figures Openings(Drive::Driver& game, double) {
    game.Include("steps/come-back.journey");
    game.Advance(60);
    // Each names its list, and a part that each of its rows has.
    const struct {
        const char *name, *button, *scene, *list, *rowPart;
    } screens[] = {{"calls", "callButton", "CallHistory", "scrollContent", "characterImage"},
                   {"emails", "emailButton", "EmailBox", "listContent", "npcImage"}};
    Figures figures;
    for (const auto& screen : screens) {
        game.Step(30);
        const QPointF button = AimAt(game, screen.button);
        const size_t picturesBefore = Platform::Resources::PicturesRead().size();
        const double start = NowMilliseconds(), cpu = ThreadCpuMilliseconds();
        game.TapAt(button.x(), button.y());
        for (int frame = 0; frame < kMostOpeningFrames && Platform::Scenes::ActiveName() != screen.scene; ++frame)
            game.Step();
        // The scene's first frame, in which its boards start.
        game.Step();
        const double painting = NowMilliseconds();
        Paint(game);
        const double end = NowMilliseconds();
        const auto figure = [&](const char* what) -> double& {
            return figures[fmt::format("{}_{}", screen.name, what)];
        };
        figure("open_ms") = end - start;
        figure("open_cpu_ms") = ThreadCpuMilliseconds() - cpu;
        figure("before_paint_ms") = painting - start;
        figure("paint_ms") = end - painting;
        figure("pictures_read") = static_cast<double>(Platform::Resources::PicturesRead().size() - picturesBefore);
        if (Platform::Scenes::ActiveName() != screen.scene)
            throw std::runtime_error(fmt::format("{} never showed", screen.scene));
        const auto rows = Platform::Object::Find(screen.list).Children();
        figure("rows") = static_cast<double>(std::ranges::count_if(
            rows, [&](const auto& row) { return row.IsActiveSelf() && row.Child(screen.rowPart); }));
        BackToMenu(game);
    }
    return figures;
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

/// A screen left alone in the window, the way to it from a player in the middle of the first story (a journey of its
/// own, then commands), the references that it may take with the focus, and what of it is hidden before it rests.
struct StillScreen {
    const char* name;
    const char* journey;
    const char* commands;
    double goal = 1;
    std::span<const char* const> hidden = {};
};

/// The main menu's turning rings, and the space ship's game with its gauge and rolling label. The main menu is
/// measured without some of them too, to tell what each costs.
/// The sixth ring, `buttonBigCircle3`, shows only in the special routes.
constexpr const char* kRings[] = {"buttonInnerCircle1", "buttonInnerCircle2", "buttonInnerCircle3", "buttonBigCircle1",
                                  "buttonBigCircle2"};
constexpr const char* kRingsButTheLargest[] = {"buttonInnerCircle1", "buttonInnerCircle2", "buttonInnerCircle3",
                                               "buttonBigCircle1"};
constexpr const char* kRingsAndShip[] = {"buttonInnerCircle1", "buttonInnerCircle2", "buttonInnerCircle3",
                                         "buttonBigCircle1",   "buttonBigCircle2",   "SpaceShipObj",
                                         "GaugeLabel",         "GaugeRoot"};

/// The floor has nothing on it that could move. The main menu's rings turn without end.
const StillScreen kStillScreens[] = {
    {"Floor", "", ""},
    {"Title", "", "wait scene Title\nwait startButton"},
    {"LoginQuestion", "", "tap startButton\nwait scene Login\nwait popup/okButton"},
    {"ModeSelect", "", "tap startButton\ntap popup/okButton\nwait scene ModeSelect\nwait no \"Loading the story\""},
    {"MainMenu", "steps/come-back.journey", "", 2},
    // Parts of the main menu, judged as it is.
    {"MainMenuOneRing", "steps/come-back.journey", "", 2, kRingsButTheLargest},
    {"MainMenuNoRings", "steps/come-back.journey", "", 2, kRings},
    {"MainMenuNoRingsNoShip", "steps/come-back.journey", "", 2, kRingsAndShip},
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

/// The share of a core that a window takes at rest, with the focus and then without it, and the frames that it draws a
/// second, while `run` runs its frames until `quit` is called. The focus is left out where `focusedOnly`.
Figures RestIn(QQuickWindow& window, const std::function<void()>& run, const std::function<void()>& quit,
               bool focusedOnly = false) {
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
        if (focusedOnly) return quit();
        elsewhere.show();
        elsewhere.requestActivate();
    });
    if (!focusedOnly) {
        QTimer::singleShot(2 * settle + still, restart);
        QTimer::singleShot(2 * (settle + still), Qt::PreciseTimer, [&] {
            measure("unfocused_");
            if (window.isActive()) figures["unfocused_cpu_percent"] = NAN;
            quit();
        });
    }
    run();
    return figures;
}

/// Budgets, in references: a still screen at most one, the main menu two, any screen without the focus a tenth.
Figures RestOn(Drive::Driver& game, const StillScreen& screen) {
    if (*screen.journey) game.Include(screen.journey);
    game.Run(screen.commands);
    for (const char* name : screen.hidden) {
        const auto hidden = Platform::Object::Find(name);
        if (!hidden) throw std::runtime_error(fmt::format("{} does not show", name));
        hidden.Hide();
    }
    return RestIn(
        game.Host().Window(), [&game] { game.Host().Run(); }, [] { Platform::Application::Quit(); });
}

/// The toolkit's own references, in a bare Qt Quick window of the game's size and renderer, as Qt runs it by default:
/// an empty window, and one that steps a picture of about 190,000 pixels through ready drawings. The game's window
/// differs in its settings too, such as the pooled threads and the wait before a frame is drawn, which are the game's
/// own work on rest.
bool IsToolkitReference(const std::string& name) { return name == "ToolkitStill" || name == "ToolkitSteps"; }

Figures MeasureToolkitReference(const std::string& name, const std::string& rendererName) {
    using namespace Backends::Quick;
    // As the game's window chooses its renderer.
    Renderer renderer = RendererNamed(rendererName).value_or(Renderer::Software);
    if (rendererName == "default") {
        const auto named = RendererNamed(qEnvironmentVariable("QT_QUICK_BACKEND").toStdString());
        renderer = named                      ? *named
                   : !ReachesGraphicsDevice() ? Renderer::Software
                                              : RendererFor(AskOpenGlRenderer(std::chrono::seconds(5)).value_or(""));
    }
    qunsetenv("QT_QUICK_BACKEND");
    QQuickWindow::setGraphicsApi(renderer == Renderer::Software ? QSGRendererInterface::Software
                                                                : QSGRendererInterface::OpenGL);
    static char program[] = "nimbra-bench";
    static char* arguments[] = {program, nullptr};
    static int count = 1;
    QGuiApplication application(count, arguments);
    QQuickWindow window;
    // The size that the game's window takes on this screen.
    const double comfortable =
        std::clamp(QGuiApplication::primaryScreen()->availableGeometry().height() * 0.88 / 800, 0.6, 1.5);
    window.resize(static_cast<int>(std::round(480 * comfortable)), static_cast<int>(std::round(800 * comfortable)));
    window.setColor(QColor("#15121C"));
    constexpr int kSide = 436;  // 190,096 pixels
    std::optional<SteppedPicture> picture;
    if (name == "ToolkitSteps") {
        picture.emplace(window.contentItem(), kSide);
        picture->setPosition({(window.width() - kSide) / 2.0, (window.height() - kSide) / 2.0});
    }
    window.show();
    window.requestActivate();
    Figures figures = RestIn(
        window, [] { QGuiApplication::exec(); }, [] { QGuiApplication::quit(); }, true);
    figures["draws_in_software"] = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    picture.reset();
    return figures;
}

const std::map<std::string, Figures (*)(Drive::Driver&, double)> kMeasurements = {
    {"MakePlayer", MakePlayer},
    {"FirstFrame", FirstFrame},
    {"ReturnToMenu", ReturnToMenu},
    {"SceneChanges", SceneChanges},
    {"ChatPeakMemory", ChatPeakMemory},
    {"NewPlayerPeakMemory", NewPlayerPeakMemory},
    {"TitleShown", TitleShown},
    {"MakeFirstDayPlayer", MakeFirstDayPlayer},
    {"MakeLatePlayer", MakeLatePlayer},
    {"CommitOne", CommitOne},
    {"CommitAll", CommitAll},
    {"CommitNothing", CommitNothing},
    {"SlotSave", SlotSave},
    {"SlotLoad", SlotLoad},
    {"Scrolls", Scrolls},
    {"Messages", Messages},
    {"Openings", Openings},
};

/// These begin with an empty data folder; the others with a player of the cache.
bool StartsAnew(const std::string& name) { return name == "NewPlayerPeakMemory"; }

/// A measurement's folder holds the data folder and the virtual clock at which its player left the game.
std::filesystem::path DataFolderIn(const std::filesystem::path& root) { return root / "device"; }
std::filesystem::path ClockIn(const std::filesystem::path& root) { return root / "clock"; }

/// `renderer` is "offscreen", or "default", "opengl" or "software" in a real window.
void MeasureHere(const std::string& name, const std::string& renderer, const std::filesystem::path& root,
                 double start) {
    if (IsToolkitReference(name)) {
        for (const auto& [figure, value] : MeasureToolkitReference(name, renderer))
            fmt::print("{} {}\n", figure, value);
        return;
    }
    Drive::Driver::Options options;
    options.dataDir = DataFolderIn(root);
    if (const auto clock = Platform::Files::Read(ClockIn(root)))
        options.now = Platform::DateTime::Parse(*clock).value_or(options.now);
    if (renderer != "default" && renderer != "offscreen") options.renderer = renderer;
    const auto still = std::ranges::find(kStillScreens, name, &StillScreen::name);
    if (still != std::end(kStillScreens) && still->name == std::string_view("Floor")) options.firstScene = "TestEmpty";
    using Mode = Backends::Quick::Host::Mode;
    // A frame is timed until the window has drawn it, so the window draws as soon as a frame asks, as the game's own
    // window does, and not at most once a real frame, as a journey's window does.
    if (renderer != "offscreen") setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 1);
    Drive::Driver game(options, renderer == "offscreen" ? Mode::Offscreen : Mode::SteppedWindow);
    Figures figures;
    try {
        figures = still != std::end(kStillScreens) ? RestOn(game, *still) : kMeasurements.at(name)(game, start);
    } catch (const Drive::Failure& failure) {
        fmt::print(stderr, "{} failed: {}\n{}\n", name, failure.what(), game.Dump());
        throw;
    }
    if (renderer != "offscreen") {
        const auto api = game.Host().Window().rendererInterface()->graphicsApi();
        figures["draws_in_software"] = api == QSGRendererInterface::Software;
    }
    // The player's processes start where its making left the clock, as after a restart.
    if (name.starts_with("Make"))
        Platform::Files::Write(ClockIn(root), Platform::Clock::UtcNow().Format("yyyy-MM-dd HH:mm:ss.fffffff"));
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

Figures MeasureInNewProcess(const std::string& name, const std::string& renderer, const std::filesystem::path& root) {
    setenv("NIMBRA_BENCH_FOLDER", root.c_str(), 1);
    const std::string command = fmt::format("{} /proc/{}/exe --measure {} {} \"$NIMBRA_BENCH_FOLDER\" {}",
                                            EnvironmentAtStart(), getpid(), name, renderer, NowMilliseconds());
    Figures figures;
    FILE* output = popen(command.c_str(), "r");
    char figure[64];
    for (double value = 0; std::fscanf(output, "%63s %lf", figure, &value) == 2;) figures[figure] = value;
    if (pclose(output) != 0) throw std::runtime_error(name + " failed");
    return figures;
}

/// The players, each made once a run of the bench and copied for every measurement, since most of them change it.
enum class Player { New, FirstDay, Late };

const char* NameOf(Player player) {
    constexpr const char* kNames[] = {"new", "first_day", "late"};
    return kNames[static_cast<int>(player)];
}

const char* MakingOf(Player player) {
    constexpr const char* kMakings[] = {"MakePlayer", "MakeFirstDayPlayer", "MakeLatePlayer"};
    return kMakings[static_cast<int>(player)];
}

void CopyOfPlayer(Player player, const std::filesystem::path& root) {
    static std::map<Player, std::unique_ptr<Drive::ScratchFolder>> made;
    auto& cache = made[player];
    if (!cache) {
        auto folder = std::make_unique<Drive::ScratchFolder>();
        const double start = NowMilliseconds();
        const Figures holds = MeasureInNewProcess(MakingOf(player), "offscreen", folder->Path());
        fmt::print(stderr, "The {} player was made in {:.0f} s", NameOf(player), (NowMilliseconds() - start) / 1000);
        for (const auto& [what, count] : holds) fmt::print(stderr, ", {} {}", count, what);
        fmt::print(stderr, "\n");
        cache = std::move(folder);
    }
    std::filesystem::copy(cache->Path(), root, std::filesystem::copy_options::recursive);
    // The copy is on the disk before the game starts on it. The kernel would otherwise write it back while the game
    // is measured, and the flushes of the game's commits would wait for it: a figure of the bench's own copying, and
    // the larger for the late player, whose copy is the larger.
    const int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool written = folder >= 0 && ::syncfs(folder) == 0;
    if (folder >= 0) ::close(folder);
    if (!written)
        throw std::runtime_error(fmt::format("the copy of the {} player was not written out", NameOf(player)));
}

/// Every run's figures of each benchmark, for the ratios at the end.
Runs& AllRuns() {
    static Runs runs;
    return runs;
}

/// Runs `measure` once for each of the benchmark's iterations, and keeps its figures as counters and for the ratios.
void Measured(benchmark::State& state, const std::string& title, const std::string& renderer,
              const std::function<Figures()>& measure) {
    if (renderer != "offscreen" && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return state.SkipWithError("needs a display");
    }
    for (auto _ : state) {
        try {
            const Figures figures = measure();
            for (const auto& [figure, value] : figures) state.counters[figure] = value;
            AllRuns()[title].push_back(figures);
        } catch (const std::exception& failure) {
            // A run that failed gives no figure, and the report says so.
            AllRuns()[title].emplace_back();
            state.SkipWithError(failure.what());
        }
    }
}

void WholeGame(benchmark::State& state, const std::string& title, const std::string& name,
               const std::string& renderer) {
    Measured(state, title, renderer, [&] {
        const Drive::ScratchFolder folder;
        if (!StartsAnew(name) && !IsToolkitReference(name)) CopyOfPlayer(Player::New, folder.Path());
        return MeasureInNewProcess(name, renderer, folder.Path());
    });
}

/// A new player and then the late-game one, measured the same way one straight after the other; with `firstDay`, the
/// player of one day between them.
void NewAndLate(benchmark::State& state, const std::string& title, const std::string& name, const std::string& renderer,
                bool firstDay) {
    Measured(state, title, renderer, [&] {
        Figures both;
        std::vector<Player> players = {Player::New, Player::Late};
        if (firstDay) players.insert(players.begin() + 1, Player::FirstDay);
        for (const Player player : players) {
            const Drive::ScratchFolder folder;
            CopyOfPlayer(player, folder.Path());
            for (const auto& [figure, value] : MeasureInNewProcess(name, renderer, folder.Path())) {
                both[fmt::format("{}_{}", NameOf(player), figure)] = value;
            }
        }
        return both;
    });
}

/// The late-game figures and their goals: late / new at most 1.25, and the worst frame of a list at most 16 ms. Some
/// are held closer: a commit's worst frame and the opening of the Messages list at 1.1, and the peak memory of a
/// sitting at 1.05, since what the game keeps of past days must not grow with them.
const std::vector<LateMeasurement>& LateMeasurements() {
    using Goal = LateFigure::Goal;
    static const std::vector<LateMeasurement> measurements = [] {
        const LateFigure worstFrame{"worst_frame_ms", Goal::Ratio, 1.1};
        const std::vector<LateFigure> commit = {
            {"median_ms", Goal::Ratio, kLateGoal}, worstFrame, {"fsyncs_per_folder", Goal::Ratio, kLateGoal}};
        std::vector<LateFigure> scrolls = {{"peak_MB", Goal::Ratio, 1.05}};
        const auto addScroll = [](std::vector<LateFigure>& figures, const std::string& list) {
            figures.push_back({list + "_worst_frame_ms", Goal::Late, kFrameBudgetMs});
            figures.push_back({list + "_p95_frame_ms", Goal::None});
            figures.push_back({list + "_share_over_16ms", Goal::None});
        };
        for (const auto& list : kScrolledLists) addScroll(scrolls, list.name);
        // Against the player of one day, whose list fills the screen too: a new player's four threads fill half of
        // it, and the late player's fuller screen would count as a cost of the story.
        std::vector<LateFigure> messages = {{"threads", Goal::None},
                                            {"open_ms", Goal::Ratio, 1.1},
                                            {"open_worst_frame_ms", Goal::Late, kFrameBudgetMs},
                                            {"open_frames", Goal::None},
                                            {"close_ms", Goal::Ratio, kLateGoal},
                                            {"close_worst_frame_ms", Goal::None},
                                            {"close_frames", Goal::None}};
        addScroll(messages, kScrolledLists[0].name);
        // Neither list fills the screen for a player of one day, and the late player's shows more rows: six calls to
        // one, seven letters to two. Each row is made and painted, in the window as offscreen, but a list makes only
        // the rows in view, so that what grows is bounded by the screen.
        constexpr const char* kMoreRows =
            "the late player's list shows more rows (rows), each made (before_paint_ms) and painted (paint_ms): "
            "a cost of the fuller screen, bounded by its height, not of the story behind it";
        return std::vector<LateMeasurement>{
            {"TitleShown", "default", {{"beyond_waits_ms", Goal::Ratio, kLateGoal}}},
            {"ReturnToMenu", "offscreen", {{"ms", Goal::Ratio, kLateGoal}}},
            {"CommitOne", "offscreen", commit},
            {"CommitAll", "offscreen", commit},
            {"CommitNothing", "offscreen", {{"median_ms", Goal::Ratio, kLateGoal}}},
            {"SlotSave", "offscreen", {{"ms", Goal::Ratio, kLateGoal}}},
            {"SlotLoad", "offscreen", {{"ms", Goal::Ratio, kLateGoal}}},
            {"Messages", "default", messages, "first_day"},
            {"Openings",
             "offscreen",
             {{"calls_open_ms", Goal::Ratio, kLateGoal, kMoreRows},
              {"calls_open_cpu_ms", Goal::None},
              {"calls_before_paint_ms", Goal::None},
              {"calls_paint_ms", Goal::None},
              {"calls_rows", Goal::None},
              {"calls_pictures_read", Goal::None},
              {"emails_open_ms", Goal::Ratio, kLateGoal, kMoreRows},
              {"emails_open_cpu_ms", Goal::None},
              {"emails_before_paint_ms", Goal::None},
              {"emails_paint_ms", Goal::None},
              {"emails_rows", Goal::None},
              {"emails_pictures_read", Goal::None}},
             "first_day"},
            {"Scrolls", "software", scrolls},
        };
    }();
    return measurements;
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
    constexpr int kRuns = 5;
    const auto repeated = [](benchmark::internal::Benchmark* benchmark, int runs) {
        benchmark->Iterations(1)->Unit(benchmark::kSecond);
        // A figure that the machine's other work moves is the median of several runs, beside its spread.
        if (runs > 1) {
            benchmark->Repetitions(runs)
                ->ComputeStatistics("min", [](const std::vector<double>& v) { return std::ranges::min(v); })
                ->ComputeStatistics("max", [](const std::vector<double>& v) { return std::ranges::max(v); })
                ->ReportAggregatesOnly(true);
        }
    };
    const auto add = [&](const std::string& name, const std::string& renderer, int runs = 1) {
        const std::string title = TitleOf(name, renderer);
        repeated(benchmark::RegisterBenchmark(title.c_str(), WholeGame, title, name, renderer), runs);
    };
    for (const char* name : {"FirstFrame", "ReturnToMenu", "SceneChanges", "ChatPeakMemory", "NewPlayerPeakMemory"})
        add(name, "offscreen");
    // In a real window: the renderer that the machine chooses, and each of them forced. The toolkit's references
    // come first, in the same renderer and window size.
    for (const char* renderer : {"default", "opengl", "software"}) {
        for (const char* name : {"FirstFrame", "ChatPeakMemory", "NewPlayerPeakMemory"}) add(name, renderer);
        add("TitleShown", renderer, kRuns);
        add("ToolkitStill", renderer, kRuns);
        add("ToolkitSteps", renderer, kRuns);
        for (const auto& screen : kStillScreens) add(screen.name, renderer, kRuns);
    }
    for (const auto& late : LateMeasurements()) {
        const std::string title = TitleOf("LateGame/" + late.name, late.renderer);
        repeated(benchmark::RegisterBenchmark(title.c_str(), NewAndLate, title, late.name, late.renderer,
                                              late.reference == "first_day"),
                 kRuns);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::vector<StillGoal> stillGoals;
    for (const auto& screen : kStillScreens) stillGoals.push_back({screen.name, screen.goal});
    fmt::print("{}", Judge(AllRuns(), stillGoals, LateMeasurements()).text);
}
