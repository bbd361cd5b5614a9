#include "bench/stepped_picture.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace Nimbra::Bench {

namespace {

/// A ring of arcs and dots with a bright mark, turned by `degrees`: most of it see-through, as the menu's rings are.
QImage RingAt(int side, double degrees) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side / 2.0);
    painter.rotate(degrees);
    const double radius = side / 2.0 - 6;
    painter.setPen(QPen(QColor(120, 170, 255, 150), 3));
    for (int arc = 0; arc < 3; ++arc) {
        painter.drawArc(QRectF(-radius, -radius, 2 * radius, 2 * radius), arc * 120 * 16, 80 * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 220, 255, 200));
    for (int dot = 0; dot < 60; ++dot) {
        painter.save();
        painter.rotate(dot * 6);
        painter.drawEllipse(QPointF(0, -(radius - 14)), 2.5, 2.5);
        painter.restore();
    }
    painter.setBrush(QColor("#FFD27A"));
    painter.drawEllipse(QPointF(0, -radius + 2), 6, 6);
    return image;
}

}  // namespace

SteppedPicture::SteppedPicture(QQuickItem* parent, int side) : QQuickItem(parent), side(side) {
    setFlag(ItemHasContents);
    setSize({static_cast<qreal>(side), static_cast<qreal>(side)});
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setSingleShot(true);
    QObject::connect(&ticker, &QTimer::timeout, this, [this] { StepOn(); });
    clock.start();
    ticker.start(1000 / kStepsPerSecond);
}

SteppedPicture::~SteppedPicture() = default;

void SteppedPicture::StepOn() {
    ++steps;
    step = static_cast<int>(steps % kSteps);
    update();
    // On the beat of the clock, as a loop of the game keeps it, and not a timer's interval after the last step.
    const qint64 next = (steps + 1) * 1000 / kStepsPerSecond;
    ticker.start(static_cast<int>(std::max<qint64>(next - clock.elapsed(), 0)));
}

QSGNode* SteppedPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (drawings.empty()) {
        for (int drawing = 0; drawing < kSteps; ++drawing) {
            drawings.emplace_back(window()->createTextureFromImage(RingAt(side, 360.0 * drawing / kSteps)));
        }
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(drawings[step].get());
    node->setRect(boundingRect());
    node->setSourceRect(QRectF(0, 0, side, side));
    return node;
}

}  // namespace Nimbra::Bench
