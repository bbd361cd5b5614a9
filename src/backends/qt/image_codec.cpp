#include "backends/qt/image_codec.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace Nimbra::Backends::Quick {

namespace {

constexpr int kLongestSide = 16384;

QByteArray View(const std::string& bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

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
    const QImage part =
        Render(bytes, QSizeF(whole->x, whole->y).toSize())
            .copy(QRectF(region.x, whole->y - region.y - region.height, region.width, region.height).toRect());
    QBuffer encoded;
    part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(&encoded, conversion.format, conversion.quality);
    return encoded.data().toStdString();
}

}  // namespace Nimbra::Backends::Quick
