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
    /// Whether the sprite is the picture of `source`, and not one given since.
    Q_PROPERTY(bool showsSource READ ShowsSource NOTIFY spriteChanged)
    Q_PROPERTY(Fit fit MEMBER fit NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
    Q_PROPERTY(qreal slice MEMBER slice NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY lookChanged)
    Q_PROPERTY(bool drawn MEMBER drawn NOTIFY lookChanged)
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount NOTIFY lookChanged)
    Q_PROPERTY(FillDirection fillDirection MEMBER fillDirection NOTIFY lookChanged)
    /// Degrees, clockwise, that the sprite is turned about its middle, in steps of a whole turn divided by `turnSteps`.
    /// Each step is drawn once and kept while the look stays, so that a loop that turns the picture costs a copy a
    /// step and not a turn of its pixels. Turns that differ by a whole `symmetry`th of a turn, the times the picture
    /// of `source` repeats itself in a turn, share their drawing; another sprite is taken to repeat only once.
    Q_PROPERTY(qreal turn MEMBER turn NOTIFY lookChanged)
    Q_PROPERTY(int turnSteps MEMBER turnSteps NOTIFY lookChanged)
    Q_PROPERTY(int symmetry MEMBER symmetry NOTIFY lookChanged)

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
    bool ShowsSource() const { return sprite == sourceSprite; }

signals:
    void spriteChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void componentComplete() override;

private:
    /// Everything that decides how the sprite is drawn at a size, which a drawing on another thread copies.
    struct Recipe {
        Platform::Sprite sprite;
        QSize pixels;
        Fit fit;
        QColor color;
        qreal radius, slice, fillAmount;
        FillDirection fillDirection;
        bool mirror;
        qreal density;
    };

    QRectF DrawnRect() const;
    /// The size of the drawing in the window's pixels.
    QSize Pixels() const;
    /// Everything that decides how the sprite is drawn at that size.
    size_t Look(QSize pixels) const;
    Recipe RecipeFor(QSize pixels) const;
    QImage Compose(QSize pixels) const;
    /// Starts drawing the picture's look on another thread, for the frame that will show it.
    void DrawAhead();
    static QImage Shape(const Recipe& recipe);
    static QImage Make(const Recipe& recipe);
    /// The times that the sprite repeats itself in a turn, and the step of `turn` among the steps of one repeat.
    int TurnRepeats() const;
    int TurnStep() const;
    /// The drawing of that step of a turn; the paint node keeps it.
    QImage Turned(QSize pixels, int step) const;

    QString source;
    Platform::Sprite sprite, sourceSprite;
    Fit fit = Contain;
    QColor color = Qt::white;
    qreal radius = 0, slice = 0, fillAmount = 1, turn = 0;
    int turnSteps = 0, symmetry = 1;
    FillDirection fillDirection = Rightwards;
    bool mirror = false, drawn = true;
};

}  // namespace Nimbra::Backends::Quick
