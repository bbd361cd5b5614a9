#include "backends/qt/rounded_rectangle.h"

#include <gtest/gtest.h>

#include "backends/qt/picture.h"
#include "backends/qt/software_window.h"

namespace Nimbra::Backends::Quick {
namespace {

/// Whether `pixel` is near `colour`, as a smooth scale leaves it inside a shape.
bool Near(QRgb pixel, QColor colour) {
    return std::abs(qRed(pixel) - colour.red()) < 16 && std::abs(qGreen(pixel) - colour.green()) < 16 &&
           std::abs(qBlue(pixel) - colour.blue()) < 16;
}

TEST(RoundedRectangleTest, StaysAtItsPlaceWhenTheSoftwareRendererPaintsItAnew) {
    SoftwareWindow software({300, 300});
    QQuickWindow& window = software.Window();
    // Painted whole only where a canvas unit is not one pixel.
    Picture::SetDensity(1.5, *window.contentItem());
    RoundedRectangle rectangle(window.contentItem());
    rectangle.setPosition({150, 200});
    rectangle.setSize({80, 40});
    rectangle.setRadius(12);
    window.show();

    const QPoint inside(190, 220), corner(10, 10);
    // Each colour is a new look, painted again; a new size too, and a move keeps the picture.
    const struct {
        QColor colour;
        QSizeF size;
        QPointF position;
    } steps[] = {
        {Qt::red, {80, 40}, {150, 200}},
        {Qt::green, {80, 40}, {150, 200}},
        {Qt::blue, {90, 40}, {150, 200}},
        {Qt::blue, {90, 40}, {140, 190}},
    };
    for (const auto& [colour, size, position] : steps) {
        rectangle.setColor(colour);
        rectangle.setSize(size);
        rectangle.setPosition(position);
        const QImage frame = window.grabWindow();
        EXPECT_TRUE(Near(frame.pixel(inside), colour)) << colour.name().toStdString() << " at its place";
        EXPECT_TRUE(Near(frame.pixel(corner), Qt::black)) << colour.name().toStdString() << " not at the origin";
    }
}

TEST(RoundedRectangleTest, ALargeOneStretchedFromASmallPaintingLooksAsIfPaintedWhole) {
    RoundedRectangle rectangle;
    rectangle.setColor(QColor(42, 50, 88));
    rectangle.border()->setColor(QColor(127, 214, 245, 150));
    // A card, a pill and a square, at scales that put the border's inner edge between pixels.
    const struct {
        QSizeF size;
        qreal radius, border, density;
    } cases[] = {{{440, 92}, 16, 1, 1.13}, {{120, 24}, 12, 0, 1.5}, {{64, 64}, 8, 3, 2.25}, {{300, 90}, 0.5, 2, 1.3}};
    for (const auto& [size, radius, border, density] : cases) {
        rectangle.setRadius(radius);
        rectangle.border()->setWidth(border);
        const QSize pixels = (size * density).toSize();
        const QImage painted = rectangle.Paint(pixels, density);
        const QImage whole = rectangle.PaintWhole(
            pixels, std::min({radius * density, pixels.width() / 2.0, pixels.height() / 2.0}), border * density);
        ASSERT_EQ(painted.size(), whole.size());
        int worst = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb a = painted.pixel(x, y), b = whole.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
        EXPECT_LE(worst, 2) << size.width() << "x" << size.height() << " at " << density;
    }
}

}  // namespace
}  // namespace Nimbra::Backends::Quick
