/*
 * Derives new pictures by wrapping or rewriting the SVG elements of an existing one.
 */
#include "pack/picture.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/regex.h"

namespace Nimbra::Pack {

std::string Picture::Svg() const {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", Width,
        Height, Elements);
}

Picture Picture::Covering(int width, int height) const {
    // The larger ratio leaves no gap: 100 by 50 covering 100 by 100 is doubled and moved 50 to the
    // left, which cuts both sides evenly.
    const double scale = std::max(double(width) / Width, double(height) / Height);
    return {width, height,
            fmt::format(R"svg(<g transform="translate({:.2f} {:.2f}) scale({:.5f})">{}</g>)svg",
                        (width - Width * scale) / 2, (height - Height * scale) / 2, scale, Elements)};
}

Picture Picture::Cropped(int x, int y, int width, int height) const {
    return {width, height, fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", -x, -y, Elements)};
}

Picture Picture::Grey() const {
    static const Platform::Regex colour("\"#([0-9A-Fa-f]{6})\"");
    const auto grey = [](const Platform::Regex::Result& match) {
        const int rgb = std::stoi(match[1], nullptr, 16);
        // The weights add up to 10, so white stays FF, and "#FF0000" gives 765 / 10 = 76, or 4C.
        const int level = (3 * (rgb >> 16) + 6 * ((rgb >> 8) & 255) + (rgb & 255)) / 10;
        return fmt::format("\"#{0:02X}{0:02X}{0:02X}\"", level);
    };
    return {Width, Height, colour.Replace(Elements, grey)};
}

}  // namespace Nimbra::Pack
