#include "backends/qt/picture.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QThread>
#include <QThreadPool>
#include <chrono>
#include <cmath>
#include <future>
#include <numeric>
#include <optional>

#include "backends/qt/convert.h"
#include "backends/qt/image_codec.h"
#include "platform/engine/resources.h"
#include "platform/log.h"

namespace Nimbra::Backends::Quick {

namespace {

constexpr qsizetype kCacheBytes = 8 << 20;
constexpr int kLongestSide = 4096;
/// What the turned drawings of one picture may keep.
constexpr qsizetype kTurnsBytes = 12 << 20;

qreal density = 1;

/// Pictures that look alike, such as the portraits of a chat, share their pixels.
QCache<size_t, QImage>& Cache() {
    static QCache<size_t, QImage> cache(kCacheBytes);
    return cache;
}

/// The looks being drawn ahead, on other threads, for pictures that have just been given a sprite: a screen that opens
/// with a row for each of many characters draws their portraits side by side while it is still being made, and its
/// first frame waits only for any that are not done yet.
constexpr int kMostAhead = 32;
/// What the drawings ahead may hold together, done or not, until a picture asks for them or they join the others.
constexpr qsizetype kAheadBytes = 8 << 20;
constexpr int kPainters = 4;

/// A look being drawn ahead, and the task that draws it, which the pool holds until it has run.
struct Ahead {
    std::shared_future<QImage> drawn;
    QRunnable* task;
    qsizetype bytes;

    bool Done() const { return drawn.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

QHash<size_t, Ahead>& Aheads() {
    static QHash<size_t, Ahead> aheads;
    return aheads;
}

/// The threads that draw ahead. They are all let go before the application ends, so that none outlives what it uses.
QThreadPool& Painters() {
    static QThreadPool pool;
    static QPointer<QCoreApplication> stoppedWith;
    if (stoppedWith != QCoreApplication::instance()) {
        stoppedWith = QCoreApplication::instance();
        pool.setMaxThreadCount(std::min(kPainters, std::max(1, QThread::idealThreadCount() - 1)));
        qAddPostRoutine([] { pool.waitForDone(); });
    }
    return pool;
}

/// Looks drawn ahead that no picture has asked for yet join the others.
void KeepFinished() {
    for (auto entry = Aheads().begin(); entry != Aheads().end();) {
        if (!entry->Done()) {
            ++entry;
            continue;
        }
        if (const QImage image = entry->drawn.get(); !image.isNull())
            Cache().insert(entry.key(), new QImage(image), image.sizeInBytes());
        entry = Aheads().erase(entry);
    }
}

void Tint(QImage& image, const QColor& color) {
    const QRgb tint = qPremultiply(color.rgba());
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                          qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel) * qAlpha(tint) / 255);
        }
    }
}

void KeepOnly(QImage& image, const QPainterPath& shape) {
    QPainterPath outside;
    outside.addRect(image.rect().adjusted(-image.width(), -image.height(), image.width(), image.height()));
    outside.addPath(shape);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

bool Opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto line = std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        if (!std::ranges::all_of(line, [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

QPainterPath FilledPart(const QRectF& rect, Picture::FillDirection direction, qreal amount) {
    QPainterPath path;
    if (direction == Picture::Rightwards) {
        path.addRect(0, 0, rect.width() * amount, rect.height());
    } else if (direction == Picture::Upwards) {
        path.addRect(0, rect.height() * (1 - amount), rect.width(), rect.height() * amount);
    } else {
        path.moveTo(rect.center());
        path.arcTo(rect.adjusted(-rect.width() / 2, -rect.height() / 2, rect.width() / 2, rect.height() / 2), 90,
                   -360 * amount);
    }
    return path;
}

/// The textures of a picture's paint node, one for each step of a turn shown so far, which go with the node. It hangs
/// below the node and draws nothing itself.
class Drawings : public QSGNode {
public:
    Drawings(const Drawings&) = delete;
    Drawings() = default;
    ~Drawings() override { Forget(); }

    /// Forgets the drawings when they were made for another look.
    void Keep(size_t look) {
        if (std::exchange(kept, look) != look) Forget();
    }
    QSGTexture* Find(int step) const { return steps.value(step); }
    /// Keeps the texture for that step while a picture's drawings stay within their bytes; one that would not fit
    /// lasts until the next is added.
    QSGTexture* Add(int step, QSGTexture* texture, qsizetype bytes) {
        delete std::exchange(passing, nullptr);
        if (bytes + stepBytes > kTurnsBytes && !steps.isEmpty()) return passing = texture;
        stepBytes += bytes;
        steps.insert(step, texture);
        return texture;
    }

private:
    void Forget() {
        qDeleteAll(steps);
        steps.clear();
        stepBytes = 0;
        delete std::exchange(passing, nullptr);
    }

    QHash<int, QSGTexture*> steps;
    QSGTexture* passing = nullptr;
    qsizetype stepBytes = 0;
    size_t kept = 0;
};

}  // namespace

void Picture::SetDensity(qreal pixels, QQuickItem& root) {
    density = pixels;
    for (auto* picture : root.findChildren<Picture*>()) picture->update();
}

qreal Picture::Density() { return density; }

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::lookChanged, this, &QQuickItem::update);
}

void Picture::SetSource(const QString& path) {
    source = path;
    const auto loaded = Platform::Resources::LoadSprite(path.toStdString());
    if (!loaded && !path.isEmpty()) Platform::Log::Defect("There is no picture \"{}\"", path.toStdString());
    const bool showed = ShowsSource();
    sourceSprite = loaded;
    if (sprite == loaded && !showed) emit spriteChanged();
    SetSprite(QVariant::fromValue(loaded));
}

QVariant Picture::GetSprite() const { return QVariant::fromValue(sprite); }

void Picture::SetSprite(const QVariant& value) {
    const auto given = ToValue(value).AsSprite();
    if (given == sprite) return;
    sprite = given;
    setImplicitSize(sprite.Width(), sprite.Height());
    update();
    emit spriteChanged();
    DrawAhead();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QRectF Picture::DrawnRect() const {
    if (fit != Contain || slice > 0) return boundingRect();
    const QSizeF fitted = QSizeF(sprite.Width(), sprite.Height()).scaled(size(), Qt::KeepAspectRatio);
    return {QPointF(std::round((width() - fitted.width()) / 2), std::round((height() - fitted.height()) / 2)), fitted};
}

size_t Picture::Look(QSize pixels) const {
    return qHashMulti(0, sprite.Fingerprint(), pixels, static_cast<int>(fit), color.rgba(), radius, slice, mirror,
                      fillAmount, static_cast<int>(fillDirection), density);
}

Picture::Recipe Picture::RecipeFor(QSize pixels) const {
    return {sprite, pixels, fit, color, radius, slice, fillAmount, fillDirection, mirror, density};
}

QImage Picture::Shape(const Recipe& recipe) {
    const Platform::Sprite& sprite = recipe.sprite;
    const QSize native(sprite.Width(), sprite.Height()), pixels = recipe.pixels;
    if (recipe.slice > 0) {
        return ImageCodec::NineSlice(ImageCodec::Render(sprite.Bytes(), native * recipe.density), pixels,
                                     qRound(recipe.slice * recipe.density));
    }
    if (recipe.fit != Cover) return ImageCodec::Render(sprite.Bytes(), pixels);
    const QSize covering = native.scaled(pixels, Qt::KeepAspectRatioByExpanding).expandedTo(pixels);
    const QSize spare = covering - pixels;
    return ImageCodec::Render(sprite.Bytes(), covering)
        .copy(QRect(QPoint(spare.width() / 2, spare.height() / 2), pixels));
}

QImage Picture::Make(const Recipe& recipe) {
    QImage image = Shape(recipe);
    if (image.isNull()) return image;
    const QSize pixels = recipe.pixels;
    if (recipe.mirror) image.mirror(true, false);
    if (recipe.color != Qt::white) Tint(image, recipe.color);
    if (recipe.radius > 0) {
        const qreal corner = std::min({recipe.radius * recipe.density, pixels.width() / 2.0, pixels.height() / 2.0});
        QPainterPath rounded;
        rounded.addRoundedRect(image.rect(), corner, corner);
        KeepOnly(image, rounded);
    }
    if (recipe.fillAmount < 1) KeepOnly(image, FilledPart(image.rect(), recipe.fillDirection, recipe.fillAmount));
    // A picture without see-through pixels says so, which lets the window copy it and skip what lies under it.
    if (Opaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QImage Picture::Compose(QSize pixels) const {
    const size_t key = Look(pixels);
    if (const QImage* known = Cache().object(key)) return *known;
    QImage image;
    const auto found = Aheads().find(key);
    const std::optional<Ahead> ahead = found != Aheads().end() ? std::optional(*found) : std::nullopt;
    if (ahead) Aheads().erase(found);
    // One that no thread has started yet is drawn here, not waited for. One that has run is no longer the pool's, and
    // is done.
    if (ahead && (ahead->Done() || !Painters().tryTake(ahead->task))) {
        image = ahead->drawn.get();
    } else {
        if (ahead) delete ahead->task;
        image = Make(RecipeFor(pixels));
    }
    if (!image.isNull()) Cache().insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QSize Picture::Pixels() const {
    return (DrawnRect().size() * density).toSize().boundedTo({kLongestSide, kLongestSide});
}

void Picture::DrawAhead() {
    if (!isComponentComplete() || !sprite || !drawn || fillAmount <= 0) return;
    const QSize pixels = Pixels();
    if (pixels.isEmpty()) return;
    const size_t key = Look(pixels);
    if (Cache().contains(key) || Aheads().contains(key)) return;
    KeepFinished();
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
    const auto held = std::accumulate(Aheads().cbegin(), Aheads().cend(), bytes,
                                      [](qsizetype sum, const Ahead& ahead) { return sum + ahead.bytes; });
    if (Aheads().size() >= kMostAhead || held > kAheadBytes) return;
    auto drawing = std::make_shared<std::promise<QImage>>();
    QRunnable* task = QRunnable::create([drawing, recipe = RecipeFor(pixels)] { drawing->set_value(Make(recipe)); });
    Aheads().insert(key, {drawing->get_future().share(), task, bytes});
    Painters().start(task);
}

void Picture::componentComplete() {
    QQuickItem::componentComplete();
    DrawAhead();
}

int Picture::TurnRepeats() const { return ShowsSource() ? std::max(symmetry, 1) : 1; }

int Picture::TurnStep() const {
    // Steps a whole repeat apart look the same.
    const int repeat = turnSteps / std::gcd(turnSteps, TurnRepeats());
    return (static_cast<int>(std::lround(turn / 360 * turnSteps)) % repeat + repeat) % repeat;
}

QImage Picture::Turned(QSize pixels, int step) const {
    const QImage flat = Compose(pixels);
    if (flat.isNull()) return flat;
    QImage turned(flat.size(), QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    const QPointF middle = QRectF(turned.rect()).center();
    painter.translate(middle);
    painter.rotate(360.0 * step / turnSteps);
    painter.translate(-middle);
    painter.drawImage(0, 0, flat);
    painter.end();
    return turned;
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF rect = DrawnRect();
    const QSize pixels = Pixels();
    if (!sprite || !drawn || fillAmount <= 0 || pixels.isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Linear);
        node->appendChildNode(new Drawings);
    }
    auto& drawings = *static_cast<Drawings*>(node->firstChild());
    const bool turns = turnSteps > 0;
    const int step = turns ? TurnStep() : 0;
    drawings.Keep(turns ? qHashMulti(Look(pixels), turnSteps, TurnRepeats()) : Look(pixels));
    QSGTexture* texture = drawings.Find(step);
    // A new texture may lie where the one that the node shows lay, deleted just now with the old look: told nothing,
    // the node would keep its old drawing, and the window would show the new one only where something else changed.
    const bool made = !texture;
    if (made) {
        const QImage image = turns ? Turned(pixels, step) : Compose(pixels);
        if (image.isNull()) {
            delete node;
            return nullptr;
        }
        texture = drawings.Add(step, window()->createTextureFromImage(image), image.sizeInBytes());
    }
    if (made || node->texture() != texture) {
        node->setTexture(texture);
        node->setSourceRect(QRectF(QPointF(), texture->textureSize()));
    }
    // One pixel of the drawing to one of the window, so that a window drawn in software copies it and does not
    // resample it. The scene graph keeps its transforms in single precision. A drawing bounded in size still fills
    // its rectangle.
    const QSizeF exact = QSizeF(texture->textureSize()) / static_cast<float>(density);
    const bool whole = std::abs(exact.width() - rect.width()) * density <= 1 &&
                       std::abs(exact.height() - rect.height()) * density <= 1;
    const QRectF placed(rect.topLeft(), whole ? exact : rect.size());
    if (node->rect() != placed) node->setRect(placed);
    return node;
}

}  // namespace Nimbra::Backends::Quick
