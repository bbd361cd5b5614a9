#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QQuickWindow>

#include "platform/engine.h"
#include "support/game_test.h"

namespace Nimbra::Platform {
namespace {

class AmbientLoopTest : public Testing::GameTest {
protected:
    /// How often the item moved in that many frames.
    int MovesIn(const Object& item, int frames) {
        int moves = 0;
        for (float y = item.Get("y").AsFloat(); frames-- > 0;) {
            Game().Step();
            moves += std::exchange(y, item.Get("y").AsFloat()) != y;
        }
        return moves;
    }

    void Focus(bool focused) {
        QFocusEvent event(focused ? QEvent::FocusIn : QEvent::FocusOut);
        QCoreApplication::sendEvent(&Game().Host().Window(), &event);
    }
};

TEST_F(AmbientLoopTest, StepsOnlyAsOftenAsItNeedsAndRestsWhileTheWindowIsOutOfFocus) {
    options.firstScene = "TestWidgets";
    // The wait sign's first drop; its cycle steps 30 times a second.
    const Object drop = Game().Find("spinner").front().Children().front();
    EXPECT_EQ(MovesIn(drop, 60), 30);

    Focus(false);
    EXPECT_EQ(MovesIn(drop, 120), 0);
    Focus(true);
    EXPECT_EQ(MovesIn(drop, 60), 30);
}

}  // namespace
}  // namespace Nimbra::Platform
