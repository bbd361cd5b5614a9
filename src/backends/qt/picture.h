#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include "platform/engine/sprite.h"

namespace Nimbra::Backends::Quick {

/// The QML type `Picture`: a sprite, drawn at the window's own resolution.
class Picture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(QVariant sprite READ GetSprite WRITE SetSprite NOTIFY spriteChanged)
    Q_PROPERTY(bool hasSprite READ HasSprite NOTIFY spriteChanged)
    Q_PROPERTY(Fit fit MEMBER fit NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
    Q_PROPERTY(qreal slice MEMBER slice NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY lookChanged)
    Q_PROPERTY(bool drawn MEMBER drawn NOTIFY lookChanged)
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount NOTIFY lookChanged)
    Q_PROPERTY(FillDirection fillDirection MEMBER fillDirection NOTIFY lookChanged)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)
    enum FillDirection { Rightwards, Upwards, Clockwise };
    Q_ENUM(FillDirection)

    /// Pixels to a canvas unit. Redraws the pictures at and below `root`.
    static void SetDensity(qreal pixels, QQuickItem& root);
    static qreal Density();

    explicit Picture(QQuickItem* parent = nullptr);

    QString Source() const { return source; }
    void SetSource(const QString& path);
    QVariant GetSprite() const;
    void SetSprite(const QVariant& value);
    bool HasSprite() const { return static_cast<bool>(sprite); }

signals:
    void spriteChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QRectF DrawnRect() const;
    QImage Compose(QSize pixels) const;
    QImage Shape(QSize pixels) const;

    QString source;
    Platform::Sprite sprite;
    Fit fit = Contain;
    QColor color = Qt::white;
    qreal radius = 0, slice = 0, fillAmount = 1;
    FillDirection fillDirection = Rightwards;
    bool mirror = false, drawn = true;
};

}  // namespace Nimbra::Backends::Quick
