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

}  // namespace
}  // namespace Nimbra::Backends::Quick
