#pragma once

namespace Nimbra::Dialogue::Sky {

/// Names are written in white under a night sky.
constexpr bool IsNight(int hour) { return hour < 6 || hour > 19; }

/// The resource path of the sky at that hour; null from 24 on.
constexpr const char* PictureAt(int hour) {
    struct Band {
        int lastHour;
        const char* picture;
    };
    constexpr Band kBands[] = {{5, "Chat/Sky/night"},
                               {9, "Chat/Sky/morning"},
                               {16, "Chat/Sky/day"},
                               {19, "Chat/Sky/dusk"},
                               {23, "Chat/Sky/evening"}};
    for (const Band& band : kBands) {
        if (hour <= band.lastHour) return band.picture;
    }
    return nullptr;
}

}  // namespace Nimbra::Dialogue::Sky
