#include "backends/qt/picture.h"

#include <gtest/gtest.h>

#include <private/qquickitem_p.h>
#include <QSGImageNode>

#include "backends/qt/convert.h"
#include "backends/qt/image_codec.h"
#include "backends/qt/software_window.h"

namespace Nimbra::Backends::Quick {
namespace {

/// A white square with a red bar along its top, so that each quarter turn puts the bar on another side.
constexpr const char* kBarOnTop = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">
<rect width="60" height="60" fill="#ffffff"/><rect width="60" height="12" fill="#ff0000"/></svg>)";

bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }

TEST(PictureTest, ATurningPictureShowsEachStepAndKeepsItsDrawing) {
    SoftwareWindow drawn({100, 100});
    QQuickWindow& window = drawn.Window();
    ImageCodec codec;
    Platform::PictureCodec::Installed = &codec;
    Picture picture(window.contentItem());
    picture.setPosition({20, 20});
    picture.setSize({60, 60});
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
    Platform::PictureCodec::Installed = nullptr;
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

}  // namespace
}  // namespace Nimbra::Backends::Quick
