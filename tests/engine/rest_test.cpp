/*
 * Runs the real event loop, where frames come by themselves, and checks that a world with nothing
 * due gets few of them yet answers posted work and input quickly. Single-shot timers script each
 * run and end it with a quit; what they capture are locals of the test, alive until Run() returns.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>
#include <thread>

#include "backends/qt/cycle.h"
#include "platform/engine.h"
#include "platform/engine/application.h"
#include "platform/inbox.h"
#include "support/game_test.h"

namespace Nimbra::Platform {
namespace {

using namespace std::chrono_literals;

/// Counts the frames that run, and has nothing to do on them.
class FrameCounter : public Component {
public:
    void Update() override {
        ++frames;
        // Clears `onFrame` before calling it, so each callback runs once and may set the next one
        // from inside; the function taken out stays alive for the length of its own call.
        if (onFrame) std::exchange(onFrame, nullptr)();
        Rest();
    }

    int frames = 0;
    std::function<void()> onFrame;
};

class RestTest : public Testing::GameTest {};

TEST_F(RestTest, AWindowAtRestRunsAFewFramesASecondAndWakesAtOnceForPostedWork) {
    Game().Step();
    const auto counter = Object::Create("counter", Scenes::ActiveRoot()).AddComponent<FrameCounter>();
    Game().Step(2);

    // Stays -1 if the timer that reads the count never fires, which the check for 0 or more
    // catches.
    int framesAtRest = -1;
    QElapsedTimer sincePost;
    std::optional<qint64> heardAfter;
    std::thread poster;
    // Starts the count after 200 ms, so the frames of the start are left out; the reading at 1200
    // ms then covers one second.
    QTimer::singleShot(200, [&] { counter->frames = 0; });
    QTimer::singleShot(1200, [&] {
        framesAtRest = counter->frames;
        // Just after a frame, so that the next look-in is a quarter of a second away.
        counter->onFrame = [&] {
            sincePost.start();
            poster = std::thread([&] {
                // Gives the frame time to end, so that the post comes from another thread to a
                // window at rest. Waiting for the next look-in would take about 230 ms more, over
                // the limit of 150, so only a wake passes.
                std::this_thread::sleep_for(20ms);
                Inbox::Post([&] { heardAfter = sincePost.elapsed(); });
            });
        };
    });
    QTimer::singleShot(2500, [] { Application::Quit(); });
    Game().Host().Run();
    if (poster.joinable()) poster.join();

    EXPECT_GE(framesAtRest, 0);
    EXPECT_LE(framesAtRest, 8) << "frames in a second with nothing due";
    ASSERT_TRUE(heardAfter.has_value());
    EXPECT_LT(*heardAfter, 150) << "milliseconds until posted work ran";
}

TEST_F(RestTest, KeyPressesAndTypedTextWakeAWindowAtRestAtOnce) {
    Game().Step();
    const auto counter = Object::Create("counter", Scenes::ActiveRoot()).AddComponent<FrameCounter>();
    Game().Step(2);
    QQuickWindow& window = Game().Host().Window();
    // Korean and Chinese typing reaches the window as input-method events, not as key presses.
    const std::pair<const char*, QEvent* (*)()> inputs[] = {
        {"a key press", [] { return static_cast<QEvent*>(new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a")); }},
        {"typed text",
         [] {
             auto* typed = new QInputMethodEvent;
             typed->setCommitString(QString::fromUtf8("눈"));
             return static_cast<QEvent*>(typed);
         }},
    };
    std::vector<std::optional<qint64>> heardAfter(std::size(inputs));
    QElapsedTimer sincePost;
    // The inputs go out at 500 and 900 ms and the quit follows at 1300. `index` is captured by
    // value, since the loop is over before any timer fires.
    for (size_t index = 0; index < std::size(inputs); ++index) {
        // Once the window rests, and just after a frame, so that the next look-in is a quarter of a second away.
        QTimer::singleShot(500 + 400 * static_cast<int>(index), [&, index] {
            counter->onFrame = [&, index] {
                sincePost.start();
                QCoreApplication::postEvent(&window, inputs[index].second());
                // Set from inside the running callback, so it stays for the next frame, the one
                // that the event should bring.
                counter->onFrame = [&, index] { heardAfter[index] = sincePost.elapsed(); };
            };
        });
    }
    QTimer::singleShot(500 + 400 * static_cast<int>(std::size(inputs)), [] { Application::Quit(); });
    Game().Host().Run();

    for (size_t index = 0; index < std::size(inputs); ++index) {
        ASSERT_TRUE(heardAfter[index].has_value()) << inputs[index].first;
        EXPECT_LT(*heardAfter[index], 150) << "milliseconds from " << inputs[index].first << " to a frame";
    }
}

TEST_F(RestTest, ALoopThatStepsWhileTheWorldRestsRunsNoFramesOfTheWorld) {
    Game().Step();
    const auto counter = Object::Create("counter", Scenes::ActiveRoot()).AddComponent<FrameCounter>();
    Game().Step(2);
    // An ambient loop that steps 30 times a second.
    Backends::Quick::Cycle loop;
    loop.setProperty("rate", 30);
    int steps = 0, framesAtRest = -1;
    QObject::connect(&loop, &Backends::Quick::Cycle::phaseChanged, [&steps] { ++steps; });
    QTimer::singleShot(200, [&] { counter->frames = steps = 0; });
    QTimer::singleShot(1200, [&] {
        framesAtRest = counter->frames;
        Application::Quit();
    });
    Game().Host().Run();

    // At 30 steps a second the loop would push the count of world frames well over 8 if each step
    // ran one.
    EXPECT_GE(steps, 20) << "steps of the loop in a second";
    EXPECT_GE(framesAtRest, 0);
    EXPECT_LE(framesAtRest, 8) << "frames of the world in a second";
}

}  // namespace
}  // namespace Nimbra::Platform
