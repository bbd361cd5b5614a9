#pragma once

#include <string>

namespace Nimbra::Pack {

/// A self-contained drawing.
struct Picture {
    int Width = 0;
    int Height = 0;
    /// The SVG elements, in a space of Width by Height.
    std::string Elements;

    std::string Svg() const;
    /// The middle of the picture, scaled to fill that size.
    Picture Covering(int width, int height) const;
    Picture Cropped(int x, int y, int width, int height) const;
    Picture Grey() const;
};

}  // namespace Nimbra::Pack
