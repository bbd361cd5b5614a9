#include "compare/frame_difference.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

namespace Nimbra::Compare {
namespace {

/// As large as the game's canvas, whose pixels the limits count; the screen below is drawn in quarters of them.
constexpr QSize kCanvas(480, 800);
constexpr double kUnit = 4;
constexpr int kTolerance = FrameDifference::kTolerance;

/// A screen of a dark ground, a ring, a diagonal line, a blue pill and a short bar like a download's first progress,
/// drawn at `scale` and centred in a window of `window` pixels (by default the canvas's size at that scale), as the
/// game window shows its canvas.
QImage Screen(double scale, QPointF pill, QSize window = {}, QPointF bar = {40, 140}) {
    if (window.isEmpty()) window = (QSizeF(kCanvas) * scale).toSize();
    QImage image(window, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate((window.width() - kCanvas.width() * scale) / 2, (window.height() - kCanvas.height() * scale) / 2);
    painter.scale(scale * kUnit, scale * kUnit);
    painter.fillRect(QRectF(QPointF(), QSizeF(kCanvas) / kUnit), QColor(0x1b, 0x1f, 0x2a));
    painter.setPen(QPen(QColor(0xe0, 0xe4, 0xf0), 1.5));
    painter.drawEllipse(QPointF(60, 50), 30, 30);
    painter.drawLine(QPointF(10, 100), QPointF(110, 130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3d, 0x7e, 0xf5));
    painter.drawRoundedRect(QRectF(pill, QSizeF(60, 24)), 12, 12);
    painter.drawRoundedRect(QRectF(bar, QSizeF(7, 2)), 1, 1);
    return image;
}

const QPointF kBottom(30, 165);

TEST(FrameDifference, ToleratesAntiAliasingAtAnyScaleButNotAMovedShape) {
    const QImage reference = Screen(1, kBottom);
    struct Case {
        const char* what;
        QImage window;
        bool alike;
    };
    const Case cases[] = {
        {"the same picture", reference, true},
        {"a window a little larger", Screen(1.127, kBottom), true},
        {"a window half as large again", Screen(1.5, kBottom), true},
        {"a wide window, with bars left and right", Screen(1.5, kBottom, {1040, 1200}), true},
        {"a tall window, with bars above and below", Screen(1.125, kBottom, {540, 1040}), true},
        {"the pill at the top-left corner", Screen(1.127, {0, 0}), false},
        {"the pill a few units higher", Screen(1.127, kBottom - QPointF(0, 6)), false},
        {"only the small bar at the top-left corner", Screen(1.127, kBottom, {}, {0, 0}), false},
    };
    for (const auto& [what, window, alike] : cases) {
        const auto difference = FrameDifference::Between(reference, window, kTolerance);
        EXPECT_EQ(difference.Strays(), !alike)
            << what << ": " << difference.share * 100 << " %, a patch of " << difference.largest;
        EXPECT_EQ(difference.picture.size(), kCanvas) << what;
    }
}

TEST(FrameDifference, MarksThePixelsThatAreOff) {
    const auto difference = FrameDifference::Between(Screen(1, kBottom), Screen(1.127, {0, 0}), kTolerance);
    const QRgb marked = qRgb(255, 0, 255);
    EXPECT_EQ(difference.picture.pixel(80, 40), marked) << "where the pill was drawn";
    EXPECT_EQ(difference.picture.pixel(240, 708), marked) << "where the pill belongs";
    EXPECT_NE(difference.picture.pixel(240, 600), marked) << "the ground between them";
}

TEST(FrameDifference, APictureThatCannotBeReadStrays) {
    EXPECT_TRUE(FrameDifference::Between(Screen(1, kBottom), QImage(), kTolerance).Strays());
    EXPECT_TRUE(FrameDifference::Between(QImage(), Screen(1, kBottom), kTolerance).Strays());
}

}  // namespace
}  // namespace Nimbra::Compare
