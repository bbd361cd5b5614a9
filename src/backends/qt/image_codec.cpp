/*
 * Turns encoded picture bytes into images of a wanted size, re-encodes parts of them, and
 * stretches framed images. `IsSvg` picks the route: vector pictures are drawn afresh at the target
 * size, while raster ones are decoded and then scaled. `Convert` asks `Measure` before it calls
 * `Render`, so bytes that `Measure` refuses yield an empty string. No state is kept between calls.
 */
#include "backends/qt/image_codec.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <array>

namespace Nimbra::Backends::Quick {

namespace {

constexpr int kLongestSide = 16384;

// Shares the string's memory without copying, so the string must outlive the array and stay
// unchanged.
QByteArray View(const std::string& bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// An XML prologue may precede the tag, so `<svg` may stand anywhere once the first visible
// character is `<`.
bool IsSvg(const std::string& bytes) {
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string::npos && bytes[first] == '<' && bytes.find("<svg") != std::string::npos;
}

QImage Decode(const std::string& bytes) {
    QBuffer buffer;
    buffer.setData(View(bytes));
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

}  // namespace

QImage ImageCodec::Render(const std::string& bytes, QSize size) {
    if (!IsSvg(bytes)) {
        const QImage image = Decode(bytes).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return image.isNull() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(View(bytes)).render(&painter);
    return image;
}

QImage ImageCodec::NineSlice(const QImage& whole, QSize size, int border) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto cuts = [border](int extent) {
        // Half the extent caps the edge, so opposite borders cannot overlap: a border of 20 on 30
        // pixels cuts at 0, 15, 15 and 30.
        const int edge = std::min(border, extent / 2);
        return std::array{0, edge, extent - edge, extent};
    };
    const auto fromX = cuts(whole.width()), fromY = cuts(whole.height()), toX = cuts(size.width()),
               toY = cuts(size.height());
    QPainter painter(&image);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& x, const auto& y) {
                return QRect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
            };
            // An empty source cell, such as the one between two cuts at 15, is widened to one
            // pixel so that there is something to stretch.
            painter.drawImage(cell(toX, toY), whole, cell(fromX, fromY).united(QRect(fromX[column], fromY[row], 1, 1)));
        }
    }
    return image;
}

std::optional<Platform::Vector2> ImageCodec::Measure(const std::string& bytes) {
    const QSize size = IsSvg(bytes) ? QSvgRenderer(View(bytes)).defaultSize() : Decode(bytes).size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > kLongestSide) return std::nullopt;
    return Platform::Vector2{static_cast<float>(size.width()), static_cast<float>(size.height())};
}

std::string ImageCodec::Convert(const std::string& bytes, const Conversion& conversion) {
    const auto whole = Measure(bytes);
    const Platform::Rect& region = conversion.region;
    const QSize size = QSizeF(conversion.size.x, conversion.size.y).toSize();
    if (!whole || size.isEmpty()) return {};
    // `region` counts y upwards from the bottom, images downwards from the top: in a picture 100
    // high, a region at 10 with height 30 starts at row 60.
    const QImage part =
        Render(bytes, QSizeF(whole->x, whole->y).toSize())
            .copy(QRectF(region.x, whole->y - region.y - region.height, region.width, region.height).toRect());
    QBuffer encoded;
    part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(&encoded, conversion.format, conversion.quality);
    return encoded.data().toStdString();
}

}  // namespace Nimbra::Backends::Quick
