#include "backends/qt/picture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <private/qquickitem_p.h>
#include <QSGImageNode>

#include "backends/qt/convert.h"
#include "backends/qt/image_codec.h"
#include "backends/qt/software_window.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace Nimbra::Backends::Quick {
namespace {

/// A white square with a red bar along its top, so that each quarter turn puts the bar on another side.
constexpr const char* kBarOnTop = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">
<rect width="60" height="60" fill="#ffffff"/><rect width="60" height="12" fill="#ff0000"/></svg>)";

bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }

/// A window of 100 by 100 drawn in software, with a picture of 60 by 60 at (20, 20).
class PictureInAWindow : public ::testing::Test {
protected:
    PictureInAWindow() {
        Platform::PictureCodec::Installed = &codec;
        picture.setPosition({20, 20});
        picture.setSize({60, 60});
    }
    ~PictureInAWindow() override { Platform::PictureCodec::Installed = nullptr; }

    SoftwareWindow drawn{{100, 100}};
    QQuickWindow& window = drawn.Window();
    ImageCodec codec;
    Picture picture{window.contentItem()};
};

TEST_F(PictureInAWindow, ATurningPictureShowsEachStepAndKeepsItsDrawing) {
    picture.SetSprite(QVariant::fromValue(Platform::Sprite::Decode(kBarOnTop)));
    picture.setProperty("turnSteps", 4);
    window.show();

    // The middle of each side of the square, and the quarter turn that brings the bar there.
    const struct {
        qreal turn;
        QPoint bar, opposite;
    } steps[] = {
        {0, {50, 25}, {50, 75}},
        {90, {75, 50}, {25, 50}},
        {180, {50, 75}, {50, 25}},
        {360, {50, 25}, {50, 75}},
    };
    QSGTexture* unturned = nullptr;
    for (const auto& [turn, bar, opposite] : steps) {
        picture.setProperty("turn", turn);
        const QImage frame = window.grabWindow();
        EXPECT_TRUE(IsRed(frame.pixel(bar))) << "the bar after " << turn << " degrees";
        EXPECT_FALSE(IsRed(frame.pixel(opposite))) << "across from the bar after " << turn << " degrees";

        auto* shown = static_cast<QSGImageNode*>(QQuickItemPrivate::get(&picture)->paintNode);
        ASSERT_TRUE(shown);
        // A whole turn on, the step is the first one again, shown as it was drawn, with neither a new texture nor a
        // new node for it.
        if (turn == 0) unturned = shown->texture();
        if (turn == 360) EXPECT_EQ(shown->texture(), unturned);
    }
}

// A picture starts drawing its look on another thread as soon as it has a sprite; what it shows is still what its
// look is when the window draws it, whatever changed in between.
TEST_F(PictureInAWindow, WhatWasDrawnAheadShowsOnlyWhileTheLookIsTheSame) {
    window.show();
    const QPoint bar(50, 25), below(50, 60);
    const auto shows = [&](QColor tint) {
        const QImage frame = window.grabWindow();
        const QRgb top = frame.pixel(bar), under = frame.pixel(below);
        return qAbs(qRed(top) - tint.red()) < 30 && qGreen(top) < 60 && qBlue(top) < 60 &&
               qAbs(qRed(under) - tint.red()) < 30 && qAbs(qGreen(under) - tint.green()) < 30 &&
               qAbs(qBlue(under) - tint.blue()) < 30;
    };
    // Each change lands after the sprite, before the window draws: a new look, a new size and the same look again.
    picture.SetSprite(QVariant::fromValue(Platform::Sprite::Decode(kBarOnTop)));
    picture.setProperty("color", QColor(128, 200, 255));
    EXPECT_TRUE(shows(QColor(128, 200, 255))) << "tinted after it was drawn ahead";
    picture.setProperty("color", QColor(Qt::white));
    EXPECT_TRUE(shows(Qt::white)) << "white, as it was first drawn ahead";
    picture.setSize({70, 70});
    picture.setProperty("color", QColor(128, 200, 255));
    picture.setProperty("color", QColor(Qt::white));
    EXPECT_TRUE(shows(Qt::white)) << "larger, white again";
}

/// Stripes a unit wide across a square, which any resampling blurs into grey.
constexpr const char* kStripes = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
<rect width="40" height="40" fill="#000000"/><path d="M0 0h1v40h-1zM4 0h1v40h-1zM8 0h2v40h-2zM20 0h1v40h-1z" fill="#ffffff"/>
</svg>)";

// The window drawn in software at a scale that single precision cannot hold: it must copy the drawing pixel for
// pixel, or it resamples every picture on every frame, and blurs it.
TEST(PictureTest, AScaledWindowCopiesTheDrawingPixelForPixel) {
    SoftwareWindow drawn({120, 120});
    QQuickWindow& window = drawn.Window();
    ImageCodec codec;
    Platform::PictureCodec::Installed = &codec;
    constexpr qreal kScale = 541.0 / 480;
    QQuickItem canvas(window.contentItem());
    canvas.setTransformOrigin(QQuickItem::TopLeft);
    canvas.setScale(kScale);
    Picture::SetDensity(kScale, canvas);
    Picture picture(&canvas);
    picture.setPosition({20.3, 20});
    picture.setSize({40, 40});
    const auto sprite = Platform::Sprite::Decode(kStripes);
    picture.SetSprite(QVariant::fromValue(sprite));
    window.show();

    const QImage frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    const QSize pixels = (QSizeF(40, 40) * kScale).toSize();
    const QImage expected = ImageCodec::Render(sprite.Bytes(), pixels).convertToFormat(QImage::Format_RGB32);
    bool found = false;
    for (int x : {22, 23})
        for (int y : {22, 23}) found |= frame.copy(QRect({x, y}, pixels)) == expected;
    EXPECT_TRUE(found) << "the stripes are not where they were drawn, pixel for pixel";

    // A drawing that is bounded in size is stretched over its rectangle all the same.
    picture.setProperty("fit", Picture::Stretch);
    picture.setSize({40, 5000});
    window.grabWindow();
    const auto* shown = static_cast<QSGImageNode*>(QQuickItemPrivate::get(&picture)->paintNode);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rect().size(), QSizeF(40, 5000));
    Picture::SetDensity(1, canvas);
    Platform::PictureCodec::Installed = nullptr;
}

// Turns a repeat apart share one drawing, so each ring of the main menu must look the same a repeat on: else it
// jumps on every step where its drawing comes round again. Half a repeat on, it must not, or nothing was compared.
TEST(PictureTest, TheMenuRingsLookTheSameARepeatOn) {
    SoftwareWindow drawn({240, 240});
    QQuickWindow& window = drawn.Window();
    ImageCodec codec;
    Platform::PictureCodec::Installed = &codec;
    // The drawing, its width on the menu, and the times that the menu says it repeats in a turn.
    const struct {
        const char* source;
        qreal width;
        int repeats;
    } rings[] = {
        {"orbit_small", 82, 30},
        {"orbit_inner", 156, 40},
        {"orbit_arcs", 196, 3},
        {"orbit_dots_ring", 224, 60},
    };
    for (const auto& [source, width, repeats] : rings) {
        Picture picture(window.contentItem());
        picture.setSize({width, width});
        const auto file = Platform::Paths::Share() / fmt::format("ui/resources/Menu/{}.svg", source);
        const auto bytes = Platform::Files::Read(file);
        ASSERT_TRUE(bytes) << file;
        picture.SetSprite(QVariant::fromValue(Platform::Sprite::Decode(*bytes)));
        // Four steps to a repeat, each drawn turned.
        picture.setProperty("turnSteps", 4 * repeats);
        window.show();
        const auto at = [&](int steps) {
            picture.setProperty("turn", 360.0 * steps / (4 * repeats));
            return window.grabWindow().convertToFormat(QImage::Format_RGB32);
        };
        // How far two drawings on black are apart, as a share of all that the first one draws.
        const auto apart = [](const QImage& one, const QImage& other) {
            double moved = 0, drawn = 0;
            for (int y = 0; y < one.height(); ++y) {
                for (int x = 0; x < one.width(); ++x) {
                    const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
                    moved += std::abs(qGray(a) - qGray(b));
                    drawn += qGray(a);
                }
            }
            return moved / drawn;
        };
        // Both turned, so that each is resampled alike.
        const QImage turned = at(1);
        EXPECT_LT(apart(turned, at(5)), 0.35) << source << " a repeat on";
        EXPECT_GT(apart(turned, at(3)), 0.8) << source << " half a repeat on";
    }
    Platform::PictureCodec::Installed = nullptr;
}

}  // namespace
}  // namespace Nimbra::Backends::Quick
