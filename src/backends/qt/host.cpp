#include "backends/qt/host.h"

#include <private/qquickwindow_p.h>

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QThreadPool>
#include <QTimer>
#include <QVariantAnimation>

#include "backends/qt/convert.h"
#include "backends/qt/cycle.h"
#include "backends/qt/desktop_shell.h"
#include "backends/qt/image_codec.h"
#include "backends/qt/item_node.h"
#include "backends/qt/mixer.h"
#include "backends/qt/opengl_question.h"
#include "platform/clock.h"
#include "platform/engine/application.h"
#include "platform/engine/frame.h"
#include "platform/engine/input.h"
#include "platform/inbox.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace Nimbra::Backends::Quick {

using Platform::Frame;

namespace {

/// After a longer stall the game goes on from where it was, rather than racing to catch up.
constexpr int kMostFramesAtOnce = 12;
constexpr int kLongestRequestMilliseconds = 120'000;
constexpr std::chrono::milliseconds kOpenGlPatience{5000};
/// A window at rest still looks in this often, for what changes without telling the game, such as an item that QML
/// shows by itself.
constexpr int64_t kLongestRestFrames = 15;

/// Wakes the window at rest; set while it runs in real time. Only the main thread touches it.
std::function<void()> wakeRunning;

void WakeFromAnyThread() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    QMetaObject::invokeMethod(
        application,
        [] {
            if (wakeRunning) wakeRunning();
        },
        Qt::QueuedConnection);
}

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    using Level = Platform::Log::Level;
    const bool aboutQml = message.contains(".qml") || qstrcmp(context.category, "qt.svg") == 0;
    const Level level = type == QtDebugMsg || type == QtFatalMsg ? Level::Warning
                        : aboutQml                               ? Level::Defect
                                                                 : Level::Info;
    Platform::Log::Write(type == QtFatalMsg ? Level::Error : level, message.toStdString());
}

/// The renderer that the mode, the caller or the environment name; nothing where the machine decides.
std::optional<Renderer> NamedRenderer(Host::Mode mode, std::optional<Renderer> forced) {
    if (mode == Host::Mode::Offscreen) return Renderer::Software;
    return forced ? forced : RendererNamed(qEnvironmentVariable("QT_QUICK_BACKEND").toStdString());
}

/// Whether the machine's OpenGL must be asked what draws it. Without a graphics card in reach, it could only draw on
/// the processor: asking would load its driver, which held back the first frame, for the same answer.
bool AsksOpenGl(Host::Mode mode, std::optional<Renderer> forced) {
    return !NamedRenderer(mode, forced) && ReachesGraphicsDevice();
}

Renderer ChooseRenderer(Host::Mode mode, std::optional<Renderer> forced) {
    if (const auto named = NamedRenderer(mode, forced)) return *named;
    if (!ReachesGraphicsDevice()) {
        Platform::Log::Info("The window draws with the software renderer, for no graphics device is in reach");
        return Renderer::Software;
    }
    const std::optional<std::string> openGl = AskOpenGlRenderer(kOpenGlPatience);
    const Renderer chosen = RendererFor(openGl.value_or(""));
    if (openGl) {
        Platform::Log::Info("The window draws with the {} renderer, for OpenGL's \"{}\"", NameOf(chosen), *openGl);
    } else {
        Platform::Log::Warning("OpenGL did not say within {} s what draws it; the window draws with the {} renderer",
                               kOpenGlPatience.count() / 1000, NameOf(chosen));
    }
    return chosen;
}

std::unique_ptr<QGuiApplication> StartQt(Host::Mode mode) {
    if (mode == Host::Mode::Offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    // A window draws as soon as the frame that changed it has run. Qt's platform would otherwise wait 5 ms after each
    // request to draw, and so wake the process a second time for every frame of a screen at rest.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    qInstallMessageHandler(LogQtMessage);
    static char name[] = "nimbra";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    auto application = std::make_unique<QGuiApplication>(count, arguments);
    QGuiApplication::setApplicationDisplayName("Nimbra");
    return application;
}

/// Draws the windows to come with `renderer`.
void UseRenderer(Renderer renderer, Host::Mode mode) {
    if (renderer == Renderer::Software) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // The software renderer hands each fill of more than a hundred lines to Qt's shared pool, a thread for every 64
        // lines, and waits for them: on a still screen that small work cost more in waking threads than in drawing.
        // One helper thread keeps that cost to a single wake-up a fill; nothing else of ours uses the pool. Offscreen,
        // where whole pictures are drawn for the tests, the pool stays as it is.
        if (mode != Host::Mode::Offscreen) QThreadPool::globalInstance()->setMaxThreadCount(1);
    } else {
        // Qt would otherwise look for a plugin of that name.
        qunsetenv("QT_QUICK_BACKEND");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }
}

/// Steps QML's animations and timers with the frames.
class FrameAnimations : public QAnimationDriver {
public:
    FrameAnimations() {
        install();
        // With nothing but timers running, Qt would leave this driver and wait in real time.
        endless.setStartValue(0);
        endless.setEndValue(0);
        endless.setLoopCount(-1);
        endless.start();
        QCoreApplication::sendPostedEvents();
    }
    ~FrameAnimations() override {
        endless.stop();
        uninstall();
    }

    qint64 elapsed() const override { return Frame::Count() * 1000 / Frame::kPerSecond; }

private:
    QVariantAnimation endless;
};

/// Tells the engine what happens to the window.
class WindowWatcher : public QObject {
public:
    WindowWatcher(Platform::World& world, bool paints) : world(world), paints(paints) {}

    bool Focused() const { return focused; }

    /// Called for each event that may give the game work.
    std::function<void()> onEvent;

    bool eventFilter(QObject*, QEvent* event) override {
        if (onEvent && Wakes(event->type())) onEvent();
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto& key = *static_cast<QKeyEvent*>(event);
                if ((key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) && !key.isAutoRepeat())
                    Platform::Input::ReportBack();
                return false;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                ReportPointer(*static_cast<QPointerEvent*>(event));
                return false;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                if (const bool now = event->type() == QEvent::FocusIn; std::exchange(focused, now) != now)
                    world.ReportFocus(now);
                return false;
            case QEvent::Close:
                Platform::Application::Quit();
                return false;
            case QEvent::UpdateRequest:
                return !paints;
            default:
                return false;
        }
    }

private:
    static bool Wakes(QEvent::Type type) {
        switch (type) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            // What Korean and Chinese typing sends in place of key presses.
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Expose:
            case QEvent::Resize:
            case QEvent::Close:
                return true;
            default:
                return false;
        }
    }

    static void ReportPointer(const QPointerEvent& event) {
        if (event.points().isEmpty()) return;
        const QQuickItem& canvas = *ItemNode::Canvas;
        const QPointF at = canvas.mapFromScene(event.points().first().position()) - canvas.boundingRect().center();
        const bool held = event.isSinglePointEvent()
                              ? static_cast<const QSinglePointEvent&>(event).buttons() & Qt::LeftButton
                              : event.type() != QEvent::TouchEnd;
        Platform::Input::ReportPointer({static_cast<float>(at.x()), static_cast<float>(-at.y())}, held);
    }

    Platform::World& world;
    bool paints, focused = true;
};

/// Installs a backend for as long as it lives.
template <class Interface, class Backend>
struct Installed {
    template <class... Args>
    explicit Installed(Args&... arguments) : backend(arguments...) {
        Interface::Installed = &backend;
    }
    ~Installed() { Interface::Installed = nullptr; }

    Backend backend;
};

/// The virtual clock's step for the coming frame, so that 60 frames make a second exactly.
Platform::TimeSpan FrameSpan() {
    const auto ticksAt = [](int64_t frame) { return frame * Platform::TimeSpan::TicksPerSecond / Frame::kPerSecond; };
    return Platform::TimeSpan(ticksAt(Frame::Count() + 1) - ticksAt(Frame::Count()));
}

}  // namespace

struct Host::Members {
    Members(Mode mode, std::optional<Renderer> renderer, std::string_view firstScene)
        : mode(mode), application(StartQt(mode)), watcher(world, mode != Mode::Offscreen) {
        // The renderer is needed from the first window on; what needs no window is done while it is chosen.
        stage.Compile(QmlStage::kWindowFile);
        if (!firstScene.empty()) {
            for (const auto& file : Platform::World::BootFiles(firstScene)) stage.Compile(file);
        }
        UseRenderer(ChooseRenderer(mode, renderer), mode);
        stage.Open();
    }

    /// Whether the ambient loops play: while the player can see the window and works in it.
    bool Awake() {
        return watcher.Focused() && (mode == Mode::Offscreen || (stage.Window().isExposed() &&
                                                                 stage.Window().windowState() != Qt::WindowMinimized));
    }

    Mode mode;
    std::unique_ptr<QGuiApplication> application;
    Installed<Platform::PictureCodec, ImageCodec> codec;
    std::optional<Installed<Platform::Speaker, Mixer>> mixer;
    std::optional<FrameAnimations> animations;
    QmlStage stage;
    std::optional<Installed<Platform::Shell, DesktopShell>> shell;
    Platform::World world{stage};
    WindowWatcher watcher;
};

void Host::LookAhead(Mode mode, std::optional<Renderer> renderer) {
    if (AsksOpenGl(mode, renderer)) StartAskingOpenGlRenderer();
}

Host::Host(Mode mode, std::optional<Renderer> renderer, std::string_view firstScene)
    : members(std::make_unique<Members>(mode, renderer, firstScene)) {
    QQuickWindow& window = Window();
    window.installEventFilter(&members->watcher);
    if (mode == Mode::Window) {
        members->mixer.emplace();
        members->shell.emplace(members->stage);
        window.setIcon(QIcon(ToQt((Platform::Paths::Share() / "ui/resources/Portraits/mizzle.svg").string())));
        QObject::connect(&window, &QWindow::windowStateChanged, &members->watcher,
                         [this, paused = false](Qt::WindowState state) mutable {
                             if (const bool now = state == Qt::WindowMinimized; std::exchange(paused, now) != now)
                                 World().ReportPause(now);
                         });
    } else {
        members->animations.emplace();
        if (mode == Mode::Offscreen) window.resize(480, 800);
    }
    window.show();
    window.requestActivate();
}

Host::~Host() = default;

Platform::World& Host::World() { return members->world; }

QQuickWindow& Host::Window() { return members->stage.Window(); }

void Host::Run() {
    // From here on QML's animations follow the window, as they do on the desktop.
    members->animations.reset();
    QElapsedTimer sinceStart;
    sinceStart.start();
    qint64 framesCounted = 0;
    // Frames that may pass without running, because nothing was due on them; and whether an event wants a frame.
    qint64 restable = 0;
    bool wanted = false;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setSingleShot(true);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 due = sinceStart.elapsed() * Frame::kPerSecond / 1000;
        const qint64 owed = due - std::exchange(framesCounted, due);
        // The frames of a rest pass on the frame clock without running. The last one runs for an event; a wake for a
        // loop's step alone runs none while the world has nothing due.
        const qint64 passable = wanted ? owed - 1 : owed;
        const qint64 passed = std::clamp<qint64>(std::exchange(restable, 0), 0, std::max<qint64>(passable, 0));
        for (qint64 frame = 0; frame < passed; ++frame) {
            if (Platform::Clock::IsVirtual()) Platform::Clock::Advance(FrameSpan());
            World().PassFrames(1);
        }
        const qint64 run = std::min<qint64>(owed - passed, kMostFramesAtOnce);
        for (qint64 frame = 0; frame < run && !Platform::Application::IsQuitting(); ++frame) {
            if (Platform::Clock::IsVirtual()) Platform::Clock::Advance(FrameSpan());
            World().RunFrame();
        }
        if (run > 0) wanted = false;
        // A loop's step that is due soon shares a frame that the window draws anyway.
        const bool drawsAnyway = QQuickWindowPrivate::get(&Window())->dirtyItemList != nullptr;
        Cycle::AdvanceAll(static_cast<int>(passed + run), members->Awake(), drawsAnyway);
        if (Platform::Application::IsQuitting()) QCoreApplication::quit();
        // Sleeps until the next frame that has something to do.
        int64_t wait = 1;
        if (!wanted) {
            wait = std::min(World().NextDueFrame() - Frame::Count(), kLongestRestFrames);
            restable = wait - 1;
            if (const auto step = Cycle::FramesToNextStep(members->Awake(), wait)) wait = std::min(wait, *step);
        }
        const qint64 nextAt = ((due + wait) * 1000 + Frame::kPerSecond - 1) / Frame::kPerSecond;
        ticker.start(static_cast<int>(std::max<qint64>(nextAt - sinceStart.elapsed(), 0)));
    });
    wakeRunning = [&] {
        wanted = true;
        if (restable > 0) ticker.start(0);
    };
    members->watcher.onEvent = wakeRunning;
    Platform::Application::OnFrameWanted = WakeFromAnyThread;
    ticker.start(0);
    QGuiApplication::exec();
    Platform::Application::OnFrameWanted = nullptr;
    members->watcher.onEvent = nullptr;
    wakeRunning = nullptr;
}

void Host::Step() {
    QCoreApplication::processEvents();
    for (QDeadlineTimer deadline(kLongestRequestMilliseconds); !Platform::Inbox::WaitForWork(0.002);) {
        QCoreApplication::processEvents();
        if (!deadline.hasExpired()) continue;
        Platform::Log::Defect("A request never ended");
        break;
    }
    Platform::Clock::Advance(FrameSpan());
    World().RunFrame();
    Cycle::AdvanceAll(1, members->Awake());
    members->animations->advance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FinishLayout();
}

void Host::FinishLayout() { QQuickWindowPrivate::get(&Window())->polishItems(); }

}  // namespace Nimbra::Backends::Quick
