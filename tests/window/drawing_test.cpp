#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "drive/driver.h"
#include "drive/scratch_folder.h"

namespace Nimbra::Drive {
namespace {

constexpr int kFrames = 300;
constexpr qint64 kRealMs = 300;
/// A real frame is 16 ms; Qt's precise timers keep to the millisecond, and this leaves them room.
constexpr qint64 kShortestDrawingApartMs = 12;

// A journey's frames run many to one of real time. Its window must draw what they changed at most once a real frame,
// not after each of them: a drawing for every frame made the window journeys twice as slow, and five times with
// OpenGL on the processor.
TEST(JourneyWindow, DrawsWhatItsFramesChangedAtMostOnceARealFrame) {
    const ScratchFolder data;
    Driver::Options options;
    options.dataDir = data.Path();
    options.firstScene = "TestEmpty";
    Driver game(options, Backends::Quick::Host::Mode::SteppedWindow);
    QQuickWindow& window = game.Host().Window();
    // The window draws once the desktop has shown it.
    for (QDeadlineTimer shown(5000); !window.isExposed() && !shown.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(window.isExposed());
    game.Step(30);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { width: 40; height: 40; color: \"#E0B040\" }", {});
    std::unique_ptr<QQuickItem> mark(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(mark) << component.errorString().toStdString();
    mark->setParentItem(window.contentItem());

    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> drawings;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { drawings.push_back(clock.elapsed()); });
    // Every frame moves the mark, for long enough in real time to draw a few times.
    int frames = 0;
    for (; frames < kFrames || clock.elapsed() < kRealMs; ++frames) {
        mark->setX(frames % 200);
        game.Step();
    }
    QObject::disconnect(&window, &QQuickWindow::frameSwapped, &window, nullptr);

    ASSERT_GE(drawings.size(), 2U) << "the window drew nothing that its frames changed";
    qint64 shortest = std::numeric_limits<qint64>::max();
    for (size_t drawing = 1; drawing < drawings.size(); ++drawing)
        shortest = std::min(shortest, drawings[drawing] - drawings[drawing - 1]);
    EXPECT_GE(shortest, kShortestDrawingApartMs)
        << drawings.size() << " drawings for " << frames << " frames in " << clock.elapsed() << " ms";
}

}  // namespace
}  // namespace Nimbra::Drive
