#pragma once

#include <private/qquickrectangle_p.h>

namespace Nimbra::Backends::Quick {

/// `RoundedRectangle` in QML: a `Rectangle` whose rounded corners stay smooth at any scale. Qt's software renderer
/// draws a rounded one from separate corners and strips, which leave seams and ragged edges once the canvas is scaled;
/// so under that renderer, at any scale but one, a rounded rectangle of one colour is painted whole at the window's
/// resolution, as a picture is.
class RoundedRectangle : public QQuickRectangle {
    Q_OBJECT

public:
    explicit RoundedRectangle(QQuickItem* parent = nullptr) : QQuickRectangle(parent) {}

    /// Redraws the rectangles at and below `root` for a new number of pixels to a canvas unit.
    static void FollowDensity(QQuickItem& root);

    /// What the rectangle looks like at `density` pixels to a canvas unit.
    QImage Paint(QSize pixels, qreal density);
    /// The rectangle painted at `pixels` in one go, its corners and border already in pixels.
    QImage PaintWhole(QSize pixels, qreal corner, qreal line);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    bool PaintsItself();

    size_t painted = 0;
};

}  // namespace Nimbra::Backends::Quick
