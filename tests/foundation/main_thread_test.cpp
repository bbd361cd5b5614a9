/*
 * Drives the main thread's dispatcher frame by frame and checks its two duties: answering the back
 * key and running queued actions. Each frame begins the input and then updates the dispatcher, so
 * a test decides exactly how many frames lie between two events. The back action and the queue
 * belong to the class rather than to the fixture's dispatcher.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/engine/input.h"

namespace Nimbra {
namespace {

using Threading::MainThread;

class Dispatcher : public testing::Test {
protected:
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Platform::Input::BeginFrame();
            dispatcher.Update();
        }
    }

    void PressBack() {
        Platform::Input::ReportBack();
        RunFrames(1);
    }

    /// Registers a back action that registers itself again.
    void StepBack() {
        // Running the action also clears it, so it has to register itself again for a second press
        // to count.
        MainThread::backToPreviousSceneAction = [this] {
            ++steps;
            StepBack();
        };
    }

    // Enough frames to end the key's rest and empty the short queues used here.
    void TearDown() override { RunFrames(50); }

    MainThread dispatcher;
    int steps = 0;
};

TEST_F(Dispatcher, TheBackKeyRestsFor49Frames) {
    StepBack();
    for (const auto& [framesLater, accepted] : {std::pair(10, false), {49, false}, {50, true}}) {
        steps = 0;
        PressBack();
        // PressBack runs a frame of its own, so for 10 only 9 are run here.
        RunFrames(framesLater - 1);
        PressBack();
        EXPECT_EQ(steps, accepted ? 2 : 1) << framesLater;
        RunFrames(50);
    }
}

TEST_F(Dispatcher, TheOverlaySwallowsAPressAndKeepsTheAction) {
    MainThread::backToPreviousSceneAction = [this] { ++steps; };
    Control::UserInterface::softLoadingViewing = true;
    PressBack();
    Control::UserInterface::softLoadingViewing = false;
    // Still ignored with the overlay gone: the swallowed press has started the rest too.
    PressBack();
    EXPECT_EQ(steps, 0);

    RunFrames(50);
    PressBack();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(MainThread::backToPreviousSceneAction);
}

TEST_F(Dispatcher, RunsOneActionAFrameAndOutlivesAFailure) {
    std::string order;
    MainThread::EnqueueAction([&] {
        order += 'a';
        MainThread::EnqueueAction([&] { order += 'b'; });
    });
    MainThread::EnqueueAction([] { throw std::runtime_error("failed"); });
    MainThread::EnqueueAction(nullptr);
    // The first frame runs a, which queues b behind the two actions already waiting.
    RunFrames(1);
    EXPECT_THROW(RunFrames(1), std::runtime_error);
    // The action that threw has left the queue. The empty one uses up this frame, so b waits for
    // the fourth.
    RunFrames(1);
    EXPECT_EQ(order, "a");
    RunFrames(1);
    EXPECT_EQ(order, "ab");
}

}  // namespace
}  // namespace Nimbra
