#include "backends/qt/cycle.h"

#include <gtest/gtest.h>

#include <QVariant>
#include <vector>

namespace Nimbra::Backends::Quick {
namespace {

/// A loop of two seconds that steps 15 times a second, every fourth frame, and the phases it has shown.
class SharedStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop.setProperty("seconds", 2);
        loop.setProperty("rate", 15);
        QObject::connect(&loop, &Cycle::phaseChanged, [this] { shown.push_back(loop.Phase()); });
        // On to the frame of a step.
        for (int frame = 0; frame < 8 && shown.empty(); ++frame) Cycle::AdvanceAll(1, true);
        ASSERT_EQ(shown.size(), 1u);
    }

    /// Runs that many frames, the last of them drawn anyway; the steps that they took.
    size_t Run(int frames, bool lastDrawn) {
        const size_t before = shown.size();
        for (int frame = 1; frame <= frames; ++frame) Cycle::AdvanceAll(1, true, lastDrawn && frame == frames);
        return shown.size() - before;
    }

    static constexpr double kStep = 1.0 / 30;  // of the phase
    Cycle loop;
    std::vector<qreal> shown;
};

TEST_F(SharedStepTest, AStepDueSoonSharesADrawnFrameAndIsNotTakenTwice) {
    // Two frames before its next step, the loop takes it on a frame drawn anyway, as it will look then.
    EXPECT_EQ(Run(2, true), 1u);
    EXPECT_NEAR(shown.back() - shown.front(), kStep, 1e-9);
    EXPECT_EQ(Cycle::FramesToNextStep(true), 6) << "the step after it";
    EXPECT_EQ(Run(2, false), 0u) << "the frame where it was due";
    EXPECT_EQ(Run(4, false), 1u);
    EXPECT_NEAR(shown.back() - shown.front(), 2 * kStep, 1e-9);
}

TEST_F(SharedStepTest, StepsStayAboutEvenAndTheirTimeIsKept) {
    // Three frames before its step is more than half the time between steps: it waits for its own frame.
    EXPECT_EQ(Run(1, true), 0u);
    EXPECT_EQ(Run(3, false), 1u);
    // Undrawn frames take nothing early.
    EXPECT_EQ(Run(3, false), 0u);
    EXPECT_EQ(Run(1, false), 1u);
    // Over whole seconds the loop keeps its pace, however the drawn frames fall.
    shown.clear();
    for (int frame = 0; frame < 240; ++frame) Cycle::AdvanceAll(1, true, frame % 7 == 0);
    EXPECT_EQ(shown.size(), 60u);
}

TEST_F(SharedStepTest, AStepWaitsAFrameForTheWorldsFrame) {
    // The next step is four frames on. A frame of the world one later takes it; two later, or one sooner, does not.
    EXPECT_EQ(Cycle::FramesToNextStep(true, 5), 5);
    EXPECT_EQ(Cycle::FramesToNextStep(true, 6), 4);
    EXPECT_EQ(Cycle::FramesToNextStep(true, 3), 4);
    EXPECT_EQ(Cycle::FramesToNextStep(true), 4);
    // Taken a frame late, as the window wakes for the world, the step shows the loop as it is then, and the next
    // keeps to its time.
    Cycle::AdvanceAll(5, true);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NEAR(shown.back() - shown.front(), kStep + 1.0 / 120, 1e-9);
    EXPECT_EQ(Cycle::FramesToNextStep(true), 3);
    // A loop whose steps are two frames apart keeps them even.
    loop.setProperty("rate", 30);
    Run(4, false);
    const auto next = Cycle::FramesToNextStep(true);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(Cycle::FramesToNextStep(true, *next + 1), next);
}

}  // namespace
}  // namespace Nimbra::Backends::Quick
