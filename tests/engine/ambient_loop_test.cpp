/*
 * Counts how often the wait sign's first drop moves over a number of stepped frames, to show when
 * its loop runs and when it rests. One fixture sends focus events to the window; a second, built
 * on it, lays a cover over the spinner and takes it away again by ending the cover's scope. The
 * scene is chosen through `options` before the first use of Game() in each test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "backends/qt/cover.h"
#include "backends/qt/cycle.h"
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
    // 60 frames are a second of game time, so 30 steps mean a move on every other frame.
    EXPECT_EQ(MovesIn(drop, 60), 30);

    Focus(false);
    EXPECT_EQ(MovesIn(drop, 120), 0);
    Focus(true);
    EXPECT_EQ(MovesIn(drop, 60), 30);
}

/// A spinner, and an item that covers the given part of the window.
class CoveredLoopTest : public AmbientLoopTest {
protected:
    void SetUp() override {
        options.firstScene = "TestWidgets";
        Game().Step();
    }

    Object Spinner() { return Game().Find("spinner").front(); }

    QRectF SpinnerArea() {
        const QQuickItem* shown = Backends::Quick::ItemNode::ItemOf(*Spinner().GetNode());
        return shown->mapRectToScene(shown->boundingRect());
    }

    /// An item on top of the window, with these properties, marked as a cover.
    std::unique_ptr<QQuickItem> CoverOver(QRectF area, qreal z = 1000, QColor color = Qt::black, qreal borderWidth = 0,
                                          QColor borderColor = Qt::black) {
        QQuickItem& top = *Game().Host().Window().contentItem();
        auto cover = std::make_unique<QQuickItem>(&top);
        cover->setProperty("radius", 10);
        cover->setProperty("color", color);
        border.setProperty("width", borderWidth);
        border.setProperty("color", borderColor);
        // The property holds a pointer to the fixture's `border`, so the covers share it: a second
        // cover made while the first lives would change the first one's border too.
        cover->setProperty("border", QVariant::fromValue(static_cast<QObject*>(&border)));
        cover->setPosition(top.mapFromScene(area.topLeft()));
        cover->setSize(area.size());
        cover->setZ(z);
        (new Backends::Quick::Cover)->setParent(cover.get());
        return cover;
    }

    QObject border;
};

TEST_F(CoveredLoopTest, RestsOnlyWhileAnOpaqueCoverAboveItHidesAllOfIt) {
    const Object drop = Spinner().Children().front();
    const QRectF spinner = SpinnerArea();
    const QColor opaque = Qt::black, seeThrough = QColor(0, 0, 0, 200);
    struct Case {
        const char* what;
        QRectF area;
        qreal z;
        QColor color;
        qreal borderWidth;
        QColor borderColor;
        int moves;
    };
    // With 2 units to spare, the spinner's corner lies at (2, 2) inside the cover, about 11.3 from
    // the centre of the rounding at (10, 10), so a radius of 10 leaves it showing; 20 units to
    // spare cover it. In the border cases the cover reaches 1 unit past the spinner's sides and
    // its border is 2 wide, so the spinner's edge lies under the border, whose colour then
    // decides.
    const Case cases[] = {
        {"over all of it", spinner.adjusted(-20, -20, 20, 20), 1000, opaque, 0, opaque, 0},
        {"over half of it", spinner.adjusted(-20, -20, -22, 20), 1000, opaque, 0, opaque, 30},
        {"below it", spinner.adjusted(-20, -20, 20, 20), -1000, opaque, 0, opaque, 30},
        {"with corners that leave it showing", spinner.adjusted(-2, -2, 2, 2), 1000, opaque, 0, opaque, 30},
        {"in a colour that lets it show through", spinner.adjusted(-20, -20, 20, 20), 1000, seeThrough, 0, opaque, 30},
        {"with an opaque border over its edge", spinner.adjusted(-1, -20, 1, 20), 1000, opaque, 2, opaque, 0},
        {"with a see-through border over its edge", spinner.adjusted(-1, -20, 1, 20), 1000, opaque, 2, seeThrough, 30},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Lives for one pass: it must be gone before the next case lays its own, and before the
        // last check after the loop.
        const auto cover = CoverOver(test.area, test.z, test.color, test.borderWidth, test.borderColor);
        EXPECT_EQ(MovesIn(drop, 60), test.moves);
    }
    EXPECT_EQ(MovesIn(drop, 60), 30) << "once the cover is gone";
}

TEST_F(CoveredLoopTest, AHiddenLoopWakesNoFrame) {
    using Backends::Quick::Cycle;
    ASSERT_TRUE(Cycle::FramesToNextStep(true));
    {
        const auto cover = CoverOver(SpinnerArea().adjusted(-20, -20, 20, 20));
        Game().Step();
        EXPECT_FALSE(Cycle::FramesToNextStep(true));
    }
    Game().Step();
    EXPECT_TRUE(Cycle::FramesToNextStep(true)) << "once the cover is gone";
}

TEST_F(CoveredLoopTest, GoesOnFromWhereItWasWhenTheCoverGoes) {
    const Object drop = Spinner().Children().front();
    // From a step: the spinner turns once in 54 frames and steps every other frame.
    while (MovesIn(drop, 1) == 0) continue;
    const float before = Spinner().Get("phase").AsFloat();
    {
        const auto cover = CoverOver(SpinnerArea().adjusted(-20, -20, 20, 20));
        // 27 frames are half a turn. A loop that ran on unseen would come back about 0.5 ahead,
        // far over the limit below.
        EXPECT_EQ(MovesIn(drop, 27), 0);
    }
    // Two frames hold one step, about 0.037 of a turn; the count itself is not needed.
    MovesIn(drop, 2);
    // Adding 1 before the remainder handles a phase that wraps: from 0.98 to 0.02 gives 0.04, not
    // -0.96.
    const float gone = std::fmod(Spinner().Get("phase").AsFloat() - before + 1, 1.0f);
    EXPECT_GT(gone, 0);
    EXPECT_LE(gone, 2.5f / 54) << "the loop went on under the cover";
}

}  // namespace
}  // namespace Nimbra::Platform
