#pragma once

#include <optional>

#include "platform/engine/geometry.h"
#include "platform/engine/sprite.h"

namespace Nimbra::Chat::Component::Speech {

/// The geometry of a styled bubble. What is not set stays as the template has it.
struct DimensionSettings {
    Platform::Sprite Image;
    /// The picture is stretched whole, not nine-sliced.
    bool SimpleImage = false;
    float PreferredWidth = 0;
    float PreferredHeight = 0;
    /// The gap between the portrait and the bubble.
    std::optional<float> XPosition;
    /// The gap between the name and the bubble.
    std::optional<float> YPosition;
    /// Around the text, on every side.
    std::optional<int> Padding;
    /// From the bubble's centre to that of the text box.
    std::optional<Platform::Vector2> TextPosition;
    std::optional<Platform::Vector2> TextSize;

    void SetWidthAndHeight(Platform::Vector2 size) {
        PreferredWidth = size.x;
        PreferredHeight = size.y;
    }
};

}  // namespace Nimbra::Chat::Component::Speech
