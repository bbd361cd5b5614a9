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
    SoftwareWindow drawn({300, 300}, Qt::black);
    QQuickWindow& window = drawn.Window();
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

}  // namespace
}  // namespace Nimbra::Backends::Quick
