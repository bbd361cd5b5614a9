#include "backends/qt/cover.h"

#include <QColor>
#include <QQuickItem>
#include <algorithm>
#include <array>
#include <vector>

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

/// Whether `upper` is drawn after `lower`: its child, or a later sibling of one of its ancestors.
bool DrawnAbove(const QQuickItem& upper, const QQuickItem& lower) {
    std::vector<const QQuickItem*> above, below;
    for (const QQuickItem* item = &upper; item; item = item->parentItem()) above.insert(above.begin(), item);
    for (const QQuickItem* item = &lower; item; item = item->parentItem()) below.insert(below.begin(), item);
    size_t shared = 0;
    while (shared < above.size() && shared < below.size() && above[shared] == below[shared]) ++shared;
    if (shared == 0 || shared == above.size()) return false;
    if (shared == below.size()) return true;
    const QQuickItem &mine = *above[shared], &theirs = *below[shared];
    if (mine.z() != theirs.z()) return mine.z() > theirs.z();
    const auto siblings = above[shared - 1]->childItems();
    return siblings.indexOf(&mine) > siblings.indexOf(&theirs);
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

/// Both are convex, so it is enough that each corner of the item, turned as it is drawn, lies inside.
bool Cover::HideWhole(const QQuickItem& item, const std::vector<const QQuickItem*>& covers) {
    const std::array corners{item.mapToScene({0, 0}), item.mapToScene({item.width(), 0}),
                             item.mapToScene({0, item.height()}), item.mapToScene({item.width(), item.height()})};
    return std::ranges::any_of(covers, [&](const QQuickItem* cover) {
        return std::ranges::all_of(corners, [&](QPointF at) { return Hides(*cover, cover->mapFromScene(at)); }) &&
               DrawnAbove(*cover, item);
    });
}

}  // namespace Nimbra::Backends::Quick
