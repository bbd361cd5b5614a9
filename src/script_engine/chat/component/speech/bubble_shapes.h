#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/engine/geometry.h"

namespace Nimbra::Chat::Component::Speech {

/// The geometry of one style for some size classes and speakers. The first row that fits applies.
struct BubbleShape {
    /// The largest size class of the row.
    int size;
    /// Speaker codes with a blank between them; empty for everyone else.
    std::string_view speakers;
    std::optional<Platform::Vector2> preferredSize;
    std::optional<float> pictureGap;
    std::optional<float> nameGap;
    std::optional<Platform::Vector2> textOffset;
    Platform::Vector2 textBox;
};

extern const std::span<const BubbleShape> kBubblyShapes, kFancyShapes, kLoveShapes, kSpikyShapes, kMooShapes;

}  // namespace Nimbra::Chat::Component::Speech
