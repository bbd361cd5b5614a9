/*
 * Keeps a picture as its encoded bytes, with the size and a hash, behind a pointer that copies of
 * a Sprite share. Decode alone fills that data; scaling and cropping pass the codec's output
 * through it to make a new sprite and leave the old one unchanged.
 */
#include "platform/engine/sprite.h"

#include "platform/engine/picture_codec.h"

namespace Nimbra::Platform {

struct Sprite::Data {
    std::string name, bytes;
    Vector2 size;
    size_t fingerprint;
};

namespace {

// The getters return references, so an empty sprite needs a string that outlives the call.
const std::string kNothing;

Rect Whole(const Sprite& sprite) {
    return {0, 0, static_cast<float>(sprite.Width()), static_cast<float>(sprite.Height())};
}

std::string Convert(const Sprite& sprite, PictureCodec::Conversion conversion) {
    if (!sprite || !PictureCodec::Installed) return {};
    // A zero size stands for the region's own: a crop of 30 by 20 comes out as 30 by 20.
    if (conversion.size == Vector2()) conversion.size = {conversion.region.width, conversion.region.height};
    return PictureCodec::Installed->Convert(sprite.Bytes(), conversion);
}

}  // namespace

Sprite Sprite::Decode(std::string bytes, std::string name) {
    const auto size = PictureCodec::Installed ? PictureCodec::Installed->Measure(bytes) : std::nullopt;
    if (!size) return {};
    // Hashed before the bytes are moved away below.
    const size_t fingerprint = std::hash<std::string>()(bytes);
    Sprite sprite;
    sprite.data = std::make_shared<Data>(Data{std::move(name), std::move(bytes), *size, fingerprint});
    return sprite;
}

const std::string& Sprite::Name() const { return data ? data->name : kNothing; }

int Sprite::Width() const { return data ? static_cast<int>(data->size.x) : 0; }

int Sprite::Height() const { return data ? static_cast<int>(data->size.y) : 0; }

const std::string& Sprite::Bytes() const { return data ? data->bytes : kNothing; }

size_t Sprite::Fingerprint() const { return data ? data->fingerprint : 0; }

Sprite Sprite::Scaled(int width, int height) const {
    // Asks for the default format, so a scaled JPEG is converted to PNG.
    return Decode(Convert(*this, {Whole(*this), {static_cast<float>(width), static_cast<float>(height)}}), Name());
}

Sprite Sprite::Cropped(Rect region) const { return Decode(Convert(*this, {region}), Name()); }

std::string Sprite::EncodePng() const { return Convert(*this, {Whole(*this)}); }

std::string Sprite::EncodeJpeg(int quality) const {
    return Convert(*this, {.region = Whole(*this), .format = "jpeg", .quality = quality});
}

}  // namespace Nimbra::Platform
