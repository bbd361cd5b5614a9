#include "backends/qt/cover.h"

#include <QColor>
#include <QQuickItem>
#include <algorithm>

namespace Nimbra::Backends::Quick {

namespace {

std::vector<Cover*>& Covers() {
    static std::vector<Cover*> covers;
    return covers;
}

bool IsOpaque(const QVariant& color) { return color.canConvert<QColor>() && color.value<QColor>().alpha() == 255; }

/// Shown, and at full opacity all the way up.
bool ShownWhole(const QQuickItem& item) {
    if (!item.isVisible() || !item.window()) return false;
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (at->opacity() < 1) return false;
    }
    return true;
}

/// How far in from its edge the item is opaque: a border that lets through what is under it does not hide.
qreal SeeThroughEdge(const QQuickItem& item) {
    const auto* border = item.property("border").value<QObject*>();
    if (!border) return 0;
    const qreal width = border->property("width").toReal();
    return width > 0 && !IsOpaque(border->property("color")) ? width : 0;
}

}  // namespace

Cover::Cover() { Covers().push_back(this); }

Cover::~Cover() { std::erase(Covers(), this); }

std::vector<const QQuickItem*> Cover::Hiding() {
    std::vector<const QQuickItem*> hiding;
    for (const Cover* cover : Covers()) {
        const auto* item = qobject_cast<const QQuickItem*>(cover->parent());
        if (item && ShownWhole(*item) && IsOpaque(item->property("color"))) hiding.push_back(item);
    }
    return hiding;
}

bool Cover::Hides(const QQuickItem& item, QPointF point) {
    const qreal edge = SeeThroughEdge(item);
    const QRectF opaque = QRectF(QPointF(), item.size()).adjusted(edge, edge, -edge, -edge);
    if (!opaque.contains(point)) return false;
    const qreal corner = std::max<qreal>(
        0, std::min({item.property("radius").toReal() - edge, opaque.width() / 2, opaque.height() / 2}));
    const QPointF nearest(std::clamp(point.x(), opaque.left() + corner, opaque.right() - corner),
                          std::clamp(point.y(), opaque.top() + corner, opaque.bottom() - corner));
    const QPointF off = point - nearest;
    return QPointF::dotProduct(off, off) <= corner * corner;
}

}  // namespace Nimbra::Backends::Quick
