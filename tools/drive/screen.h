#pragma once

#include <QPointF>
#include <QQuickWindow>
#include <string>
#include <vector>

namespace Nimbra::Drive {

/// Looks at the window as a player does.
class Screen {
public:
    explicit Screen(QQuickWindow& window) : window(window) {}

    /// The visible items that a target names, in the order in which they are drawn.
    std::vector<QQuickItem*> Find(std::string_view target) const;
    /// Everything visible that reacts to a press.
    std::vector<QQuickItem*> Controls() const;
    /// The visible views of lists that make only the rows in view, and so hold the others nowhere.
    std::vector<QQuickItem*> ReusingLists() const;
    std::string Dump() const;

    /// Without tags.
    static std::string TextOf(const QQuickItem& item);
    static void ScrollIntoView(QQuickItem& item);
    /// The middle of what shows of the item, in the window.
    static QPointF Aim(const QQuickItem& item);
    static bool IsDisabled(const QQuickItem& item);
    /// Why a tap would not reach the item; empty when it would.
    std::string Obstacle(const QQuickItem& item) const;

private:
    QQuickWindow& window;
};

}  // namespace Nimbra::Drive
