#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "backends/qt/item_node.h"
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

TEST_F(AmbientLoopTest, RestsOnlyWhileAnOpaqueCoverAboveItHidesAllOfIt) {
    options.firstScene = "TestWidgets";
    const Object drop = Game().Find("spinner").front().Children().front();
    Game().Step();
    QQuickItem& top = *Game().Host().Window().contentItem();
    const QQuickItem* shown = Backends::Quick::ItemNode::ItemOf(*Game().Find("spinner").front().GetNode());
    const QRectF spinner = shown->mapRectToScene(shown->boundingRect());
    struct Case {
        const char* what;
        QRectF area;
        qreal z;
        int moves;
    };
    const Case cases[] = {
        {"over all of it", spinner.adjusted(-20, -20, 20, 20), 1000, 0},
        {"over half of it", spinner.adjusted(-20, -20, -22, 20), 1000, 30},
        {"below it", spinner.adjusted(-20, -20, 20, 20), -1000, 30},
        {"with corners that leave it showing", spinner.adjusted(-2, -2, 2, 2), 1000, 30},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        QQuickItem cover(&top);
        cover.setObjectName("cover");
        cover.setProperty("radius", 10);
        cover.setPosition(top.mapFromScene(test.area.topLeft()));
        cover.setSize(test.area.size());
        cover.setZ(test.z);
        EXPECT_EQ(MovesIn(drop, 60), test.moves);
    }
    EXPECT_EQ(MovesIn(drop, 60), 30) << "once the cover is gone";
}

}  // namespace
}  // namespace Nimbra::Platform
