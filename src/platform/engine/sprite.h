#pragma once

#include <memory>
#include <string>

#include "platform/engine/geometry.h"

namespace Nimbra::Platform {

/// A picture (PNG, JPEG or SVG). Copies share it; the default one is absent.
class Sprite {
public:
    Sprite() = default;
    /// Absent when the bytes are no picture.
    static Sprite Decode(std::string bytes, std::string name = {});

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    int Width() const;
    int Height() const;
    /// The encoded picture, as it was given.
    const std::string& Bytes() const;
    /// The same for all sprites of the same bytes.
    size_t Fingerprint() const;

    Sprite Scaled(int width, int height) const;
    /// A part of the picture, in pixels from its lower left corner.
    Sprite Cropped(Rect region) const;
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

private:
    struct Data;
    std::shared_ptr<const Data> data;
};

}  // namespace Nimbra::Platform
