#include "backends/qt/host.h"

#include <private/qquickwindow_p.h>

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QOpenGLContext>
#include <QTimer>
#include <QVariantAnimation>

#include "backends/qt/convert.h"
#include "backends/qt/desktop_shell.h"
#include "backends/qt/image_codec.h"
#include "backends/qt/item_node.h"
#include "backends/qt/mixer.h"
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

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    using Level = Platform::Log::Level;
    const bool aboutQml = message.contains(".qml") || qstrcmp(context.category, "qt.svg") == 0;
    const Level level = type == QtDebugMsg || type == QtFatalMsg ? Level::Warning
                        : aboutQml                               ? Level::Defect
                                                                 : Level::Info;
    Platform::Log::Write(type == QtFatalMsg ? Level::Error : level, message.toStdString());
}

std::unique_ptr<QGuiApplication> StartQt(Host::Mode mode) {
    if (mode == Host::Mode::Offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    qInstallMessageHandler(LogQtMessage);
    static char name[] = "nimbra";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    auto application = std::make_unique<QGuiApplication>(count, arguments);
    QGuiApplication::setApplicationDisplayName("Nimbra");
    // The software renderer is exact at scale 1, but frays rounded corners in a scaled window.
    if (mode == Host::Mode::Offscreen || qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || !QOpenGLContext().create()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    return application;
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

    qint64 elapsed() const override { return Frame::Count() * 1000 / Frame::kPerSecond; }

private:
    QVariantAnimation endless;
};

/// Tells the engine what happens to the window.
class WindowWatcher : public QObject {
public:
    WindowWatcher(Platform::World& world, bool paints) : world(world), paints(paints) {}

    bool eventFilter(QObject*, QEvent* event) override {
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

}  // namespace

struct Host::Members {
    explicit Members(Mode mode) : application(StartQt(mode)), watcher(world, mode == Mode::Window) {}

    std::unique_ptr<QGuiApplication> application;
    Installed<Platform::PictureCodec, ImageCodec> codec;
    std::optional<Installed<Platform::Speaker, Mixer>> mixer;
    std::optional<FrameAnimations> animations;
    QmlStage stage;
    std::optional<Installed<Platform::Shell, DesktopShell>> shell;
    Platform::World world{stage};
    WindowWatcher watcher;
};

Host::Host(Mode mode) : members(std::make_unique<Members>(mode)) {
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
        window.resize(480, 800);
    }
    window.show();
    window.requestActivate();
}

Host::~Host() = default;

Platform::World& Host::World() { return members->world; }

QQuickWindow& Host::Window() { return members->stage.Window(); }

void Host::Run() {
    QElapsedTimer sinceStart;
    sinceStart.start();
    qint64 framesCounted = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setSingleShot(true);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 due = sinceStart.elapsed() * Frame::kPerSecond / 1000;
        const qint64 owed = std::min<qint64>(due - std::exchange(framesCounted, due), kMostFramesAtOnce);
        for (qint64 frame = 0; frame < owed && !Platform::Application::IsQuitting(); ++frame) World().RunFrame();
        if (Platform::Application::IsQuitting()) QCoreApplication::quit();
        const qint64 nextAt = ((due + 1) * 1000 + Frame::kPerSecond - 1) / Frame::kPerSecond;
        ticker.start(static_cast<int>(std::max<qint64>(nextAt - sinceStart.elapsed(), 0)));
    });
    ticker.start(0);
    QGuiApplication::exec();
}

void Host::Step() {
    QCoreApplication::processEvents();
    for (QDeadlineTimer deadline(kLongestRequestMilliseconds); !Platform::Inbox::WaitForWork(0.002);) {
        QCoreApplication::processEvents();
        if (!deadline.hasExpired()) continue;
        Platform::Log::Defect("A request never ended");
        break;
    }
    const auto ticksAt = [](int64_t frame) { return frame * Platform::TimeSpan::TicksPerSecond / Frame::kPerSecond; };
    Platform::Clock::Advance(Platform::TimeSpan(ticksAt(Frame::Count() + 1) - ticksAt(Frame::Count())));
    World().RunFrame();
    members->animations->advance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FinishLayout();
}

void Host::FinishLayout() { QQuickWindowPrivate::get(&Window())->polishItems(); }

}  // namespace Nimbra::Backends::Quick
