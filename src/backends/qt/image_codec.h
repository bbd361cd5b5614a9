#pragma once

#include <QImage>

#include "platform/engine/picture_codec.h"

namespace Nimbra::Backends::Quick {

/// Reads and writes pictures.
class ImageCodec : public Platform::PictureCodec {
public:
    /// The picture at that size, premultiplied; null when the bytes are no picture.
    static QImage Render(const std::string& bytes, QSize size);
    /// `whole` stretched to `size`, its corners of `border` pixels kept as they are and its edges stretched along.
    static QImage NineSlice(const QImage& whole, QSize size, int border);

    std::optional<Platform::Vector2> Measure(const std::string& bytes) override;
    std::string Convert(const std::string& bytes, const Conversion& conversion) override;
};

}  // namespace Nimbra::Backends::Quick
