#include "backends/qt/rounded_rectangle.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QSGImageNode>
#include <cmath>

#include "backends/qt/image_codec.h"
#include "backends/qt/picture.h"

namespace Nimbra::Backends::Quick {

namespace {

constexpr qsizetype kCacheBytes = 4 << 20;

/// Rectangles that look alike, such as the cards of a list's rows, share their pixels.
QCache<size_t, QImage>& Cache() {
    static QCache<size_t, QImage> cache(kCacheBytes);
    return cache;
}

}  // namespace

void RoundedRectangle::FollowDensity(QQuickItem& root) {
    for (auto* rectangle : root.findChildren<RoundedRectangle*>()) rectangle->update();
}

bool RoundedRectangle::PaintsItself() {
    return window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software &&
           Picture::Density() != 1 && radius() > 0 && gradient().isUndefined() && width() > 0 && height() > 0;
}

QImage RoundedRectangle::Paint(QSize pixels, qreal density) {
    const qreal corner = std::min({radius() * density, pixels.width() / 2.0, pixels.height() / 2.0});
    const qreal line = border()->isValid() ? border()->width() * density : 0;
    // Along its straight sides a rectangle is the same at every step: one of a card's size is painted small, its
    // corners and a step of each side, and stretched.
    const int edge = static_cast<int>(std::ceil(std::max(corner, line))) + 1;
    const QSize small(2 * edge + 1, 2 * edge + 1);
    if (pixels.width() > small.width() && pixels.height() > small.height())
        return ImageCodec::NineSlice(PaintWhole(small, corner, line), pixels, edge);
    return PaintWhole(pixels, corner, line);
}

QImage RoundedRectangle::PaintWhole(QSize pixels, qreal corner, qreal line) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiasing());
    painter.setPen(Qt::NoPen);
    const QRectF whole = image.rect();
    if (line > 0) {
        painter.setBrush(border()->color());
        painter.drawRoundedRect(whole, corner, corner);
        // The inside replaces the border's colour there, as Qt's own rectangle does, even where it is clear.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    line = std::min({line, whole.width() / 2, whole.height() / 2});
    const qreal inner = std::max<qreal>(0, corner - line);
    painter.setBrush(color());
    painter.drawRoundedRect(whole.adjusted(line, line, -line, -line), inner, inner);
    return image;
}

QSGNode* RoundedRectangle::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    // Qt's own rectangle node is never an image node. Ours is the paint node itself, with nothing between it and the
    // item: the software renderer places a node by the state of its parent, and knows none for a plain grouping node,
    // so a picture added under one later is drawn at the window's origin until the item itself moves.
    auto* ours = dynamic_cast<QSGImageNode*>(old);
    if (!PaintsItself()) {
        if (ours) delete std::exchange(old, nullptr);
        painted = 0;
        return QQuickRectangle::updatePaintNode(old, data);
    }
    const qreal density = Picture::Density();
    const QSize pixels = (size() * density).toSize().expandedTo({1, 1});
    const size_t look = qHashMulti(0, pixels, density, color().rgba(), radius(), border()->isValid(), border()->width(),
                                   border()->color().rgba(), antialiasing());
    if (!ours || look != painted) {
        painted = look;
        delete old;
        const QImage* image = Cache().object(look);
        if (!image) {
            auto* made = new QImage(Paint(pixels, density));
            image = Cache().insert(look, made, made->sizeInBytes()) ? made : nullptr;
        }
        ours = window()->createImageNode();
        ours->setTexture(window()->createTextureFromImage(image ? *image : Paint(pixels, density)));
        ours->setOwnsTexture(true);
        ours->setFiltering(QSGTexture::Linear);
    }
    ours->setRect(boundingRect());
    return ours;
}

}  // namespace Nimbra::Backends::Quick
