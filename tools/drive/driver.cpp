/*
 * Plays a journey against the game: Run hands each line to Command::Run, whose bodies call back
 * into the driver to find, tap, type or drag. Input goes through Qt's window system interface, and
 * time passes only as Step runs frames. Waiting is therefore done by RunUntil, which steps frames
 * until a condition holds. Named targets go through Reach, which waits for a match that can be
 * tapped, and defects in the log surface as a Failure.
 */
#include "drive/driver.h"

#include <qpa/qwindowsysteminterface.h>

#include "backends/qt/item_node.h"
#include "drive/command.h"
#include "drive/journey.h"
#include "drive/screen.h"
#include "platform/clock.h"
#include "platform/engine/frame.h"
#include "platform/engine/scenes.h"
#include "platform/log.h"
#include "platform/text.h"

namespace Nimbra::Drive {

using Backends::Quick::ItemNode;
using Platform::Frame;
using Platform::Object;

namespace {

constexpr int kDragSteps = 12, kWheelNotch = 120;
/// Looking at the whole screen costs more than a frame does.
constexpr int kFramesBetweenLooks = 4;

// Called in the initialiser of `game`, so the time zone and the virtual clock are set before the
// game is built. TZ is overwritten, whereas the drawing wait keeps a value that the environment
// already has.
const Driver::Options& Prepare(const Driver::Options& options, Backends::Quick::Host::Mode mode) {
    setenv("TZ", "UTC", 1);
    Platform::Clock::UseVirtual(options.now);
    // A journey's frames run on the virtual clock, many to one of real time. Its window draws what they changed at
    // most once a real frame, as a display would show it, and not after each of them: drawn by OpenGL on the
    // processor, a drawing for every frame made a journey five times slower. A shot draws the frame it shows. Qt reads
    // the wait once, before the window's first request to draw.
    if (mode == Backends::Quick::Host::Mode::SteppedWindow) setenv("QT_QPA_UPDATE_IDLE_TIME", "16", 0);
    return options;
}

QQuickItem& ItemOf(const Object& object) {
    // Turns an object that no longer exists into a failure of the command instead of a null
    // dereference.
    if (!object) throw Failure("the item is gone");
    return *ItemNode::ItemOf(*object.GetNode());
}

std::vector<Object> ToObjects(const std::vector<QQuickItem*>& items) {
    std::vector<Object> objects;
    for (QQuickItem* item : items) objects.emplace_back(ItemNode::Of(item));
    return objects;
}

}  // namespace

/// Sends events the way the window system does.
struct Driver::Input {
    using System = QWindowSystemInterface;

    void Mouse(QEvent::Type type, QPointF at) {
        // Far enough apart that two taps are no double click.
        if (type == QEvent::MouseButtonPress) timestamp += 1000;
        // The first button argument is what is held after the event, the second what changed: a
        // release holds nothing, and a move changes nothing while the left button stays down.
        System::handleMouseEvent<System::SynchronousDelivery>(
            &window, timestamp += 1000 / Frame::kPerSecond, at, window.mapToGlobal(at),
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
        // Takes the pointer out of the window, so that nothing stays hovered after a tap.
        if (type == QEvent::MouseButtonRelease) System::handleLeaveEvent<System::SynchronousDelivery>(&window);
    }

    void Key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            System::handleKeyEvent<System::SynchronousDelivery>(&window, type, key, modifiers, text);
        }
    }

    QQuickWindow& window;
    ulong timestamp = 0;
};

Driver::Options::Options() {
    locale = "en-US";
    seed = 1;
}

Driver::Driver(const Options& options, Backends::Quick::Host::Mode mode)
    : options(options), game(Prepare(options, mode), mode), input(new Input{Host().Window()}) {}

Driver::~Driver() = default;

void Driver::Run(std::string_view commands) {
    for (const auto& line : Platform::Text::Split(commands, '\n')) {
        try {
            Command::Run(*this, Arguments(line));
            // Checked after each line, so that a defect is reported with the command that caused
            // it. The first failure ends the run, and nested runs put the outer line in front of
            // the inner one.
            ThrowDefects();
        } catch (const Failure& failure) {
            throw Failure("{}: {}", Platform::Text::Trim(line), failure.what());
        }
    }
}

void Driver::Include(const std::filesystem::path& file) {
    for (const auto& line : Journey::Read(file).lines) Run(line.text);
}

void Driver::ThrowDefects() {
    const auto defects = Platform::Log::TakeDefects();
    if (!defects.empty()) throw Failure("{}", defects.front());
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Host().Step();
        // Stops at the very frame that logged a defect, not at the end of the wait.
        ThrowDefects();
    }
}

// Rounds to whole frames, so less than half a frame takes no step.
void Driver::Advance(double seconds) { Step(static_cast<int>(std::lround(seconds * Frame::kPerSecond))); }

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double start = Frame::Time();
    while (!condition()) {
        // The condition is tested before the time, so it is looked at once even with no seconds to
        // wait, and again after the last step.
        if (Frame::Time() >= start + seconds) return false;
        // Single frames for the first tenth of a second catch quick changes. After that, a change
        // may be noticed, and the limit overrun, by up to three frames.
        Step(Frame::Time() < start + 0.1 ? 1 : kFramesBetweenLooks);
    }
    return true;
}

Screen Driver::Look() {
    Host().FinishLayout();
    return Screen(Host().Window());
}

std::vector<Object> Driver::Find(std::string_view target) {
    auto found = ToObjects(Look().Find(target));
    // Lists are scrolled only when nothing on the screen matches, so a search can move the view.
    return found.empty() ? FindAlongLists(target) : found;
}

// A list that reuses its rows need not have an item for a row out of view, so the target may exist
// only once the list is scrolled to it.
std::vector<Object> Driver::FindAlongLists(std::string_view target) {
    for (QQuickItem* view : Look().ReusingLists()) {
        const qreal start = view->property("contentY").toReal();
        const qreal range = std::max(0.0, view->property("contentHeight").toReal() - view->height());
        // A step of less than a view, so that a row cut at the bottom shows whole at the next.
        const qreal step = std::max(1.0, view->height() * 0.75);
        // A view 400 high over content of 1000 has a range of 600 and a step of 300, so it stops
        // at 0, 300 and 600. The loop runs one step past the range, and the min below turns that
        // into a stop at the very end.
        for (qreal y = 0; range > 0 && y < range + step; y += step) {
            view->setProperty("contentY", std::round(std::min(y, range)));
            // The list stays where the target was found, since scrolling back could take its item
            // away. Only a list without a match returns to its start.
            if (auto found = ToObjects(Look().Find(target)); !found.empty()) return found;
        }
        view->setProperty("contentY", start);
    }
    return {};
}

std::vector<Object> Driver::Controls() { return ToObjects(Look().Controls()); }

bool Driver::CanTap(std::string_view target) {
    return std::ranges::any_of(Find(target), [this](const Object& object) { return CanTap(object); });
}

bool Driver::CanTap(const Object& object) {
    if (!object.IsActiveInHierarchy()) return false;
    // Scrolls first, as the obstacle must be looked for where the item ends up. An empty answer
    // means that nothing is in the way.
    Screen::ScrollIntoView(ItemOf(object));
    return Look().Obstacle(ItemOf(object)).empty();
}

std::string Driver::TextOf(const Object& object) {
    if (!object.IsActiveInHierarchy()) return {};
    // The object's own text comes before that of its children, one line each; inactive branches
    // add nothing.
    std::vector<std::string> lines{Screen::TextOf(ItemOf(object))};
    for (const auto& child : object.Children()) lines.push_back(TextOf(child));
    std::erase(lines, "");
    return Platform::Text::Join("\n", lines);
}

Object Driver::Reach(std::string_view target) {
    Object reached;
    const bool found = RunUntil([&] {
        const auto matches = Find(target);
        // Takes the first match that can be tapped, so a covered one does not hide a free one
        // behind it in the list.
        const auto match = std::ranges::find_if(matches, [this](const Object& object) { return CanTap(object); });
        if (match != matches.end()) reached = *match;
        return match != matches.end();
    });
    if (found) return reached;
    // Looks at the screen directly, without scrolling lists again, to tell a missing target from a
    // blocked one.
    const auto matches = Look().Find(target);
    throw Failure("{} cannot be reached: {}", target,
                  matches.empty() ? "it does not show" : Look().Obstacle(*matches.front()));
}

void Driver::Tap(std::string_view target) { Tap(Reach(target)); }

void Driver::Tap(const Object& object) {
    const QPointF aim = Screen::Aim(ItemOf(object));
    TapAt(aim.x(), aim.y());
}

void Driver::TapAt(double x, double y) {
    // Press and release reach the window with no frame between them; the step lets the game react.
    input->Mouse(QEvent::MouseButtonPress, {x, y});
    input->Mouse(QEvent::MouseButtonRelease, {x, y});
    Step();
}

void Driver::Type(std::string_view target, const std::string& text) {
    Tap(target);
    // The tap must have moved the focus to a text input; classes derived from QQuickTextInput pass
    // as well.
    if (!Host().Window().activeFocusItem() || !Host().Window().activeFocusItem()->inherits("QQuickTextInput")) {
        throw Failure("{} takes no text", target);
    }
    TypeText(text);
}

void Driver::TypeText(const std::string& text) {
    // Select all and delete, so the text replaces what the field held; an empty text just clears
    // it.
    input->Key(Qt::Key_A, {}, Qt::ControlModifier);
    input->Key(Qt::Key_Backspace);
    for (const char32_t character : Platform::Text::ToCodePoints(text)) {
        const QString typed = QString::fromUcs4(&character, 1);
        if (character < 0x80) {
            // Qt's codes for ASCII letters are those of the capitals, so "a" is sent as Key_A with
            // the text "a". Other characters arrive as committed input method text.
            input->Key(typed.toUpper().front().unicode(), typed);
        } else if (QObject* field = Host().Window().focusObject()) {
            QInputMethodEvent composed;
            composed.setCommitString(typed);
            QCoreApplication::sendEvent(field, &composed);
        }
    }
    Step();
}

void Driver::PressEnter() {
    input->Key(Qt::Key_Return);
    Step();
}

void Driver::Drag(std::string_view target, double dx, double dy) {
    const QPointF from = Screen::Aim(ItemOf(Reach(target))), way(dx, dy);
    input->Mouse(QEvent::MouseButtonPress, from);
    for (int step = 1; step <= kDragSteps; ++step) {
        // Each point is reckoned from the start, so no error adds up: for a way of 120, the third
        // of twelve moves is at 30.
        input->Mouse(QEvent::MouseMove, from + way * step / kDragSteps);
        Step();
    }
    // The finger rests before it lifts, so that nothing is flung.
    input->timestamp += 1000;
    input->Mouse(QEvent::MouseButtonRelease, from + way);
    Step();
}

void Driver::Wheel(std::string_view target, int notches) {
    const QPointF at = Screen::Aim(ItemOf(Reach(target)));
    // Qt counts wheel turns in eighths of a degree, 120 to a usual notch, so two notches send 240.
    // The flush delivers the event before the frame runs.
    QWindowSystemInterface::handleWheelEvent(&input->window, at, input->window.mapToGlobal(at), {},
                                             {0, notches * kWheelNotch});
    QWindowSystemInterface::flushWindowSystemEvents();
    Step();
}

void Driver::Back() {
    input->Key(Qt::Key_Escape);
    Step();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // A layer draws its content on the frame after it is made, and offscreen no frame is drawn between the shots.
    Host().Window().grabWindow();
    // Qt picks the format by the file's suffix, so an unknown suffix fails here too.
    if (!Host().Window().grabWindow().save(QString::fromStdString(file)))
        throw Failure("{} cannot be written", file.string());
}

std::string Driver::Dump() {
    // The time is that of the virtual clock, not of the machine.
    return fmt::format("scene {} at {}\n{}", Platform::Scenes::ActiveName(), Platform::Clock::UtcNow().ToString(),
                       Look().Dump());
}

}  // namespace Nimbra::Drive
