#pragma once

#include <QObject>
#include <QPointF>
#include <vector>

class QQuickItem;

namespace Nimbra::Backends::Quick {

/// The QML type `Cover`: marks the item that holds it, such as a popup's card, as one that hides what it is drawn over,
/// so that the ambient loops under it rest. The item hides only while it is shown whole (visible, and nothing on its
/// way to the window fades it) in an opaque colour; a see-through border does not hide.
///
///     Card { Cover {} }
class Cover : public QObject {
    Q_OBJECT

public:
    Cover();
    ~Cover() override;

    /// The items that hide now, of every cover there is; no walk through the window's items.
    static std::vector<const QQuickItem*> Hiding();
    /// Whether the point, in the item's own coordinates, lies where it hides: inside its rounded corners and any
    /// see-through border.
    static bool Hides(const QQuickItem& item, QPointF point);
    /// Whether one of these covers, drawn above the item, hides the whole of it.
    static bool HideWhole(const QQuickItem& item, const std::vector<const QQuickItem*>& covers);
};

}  // namespace Nimbra::Backends::Quick
