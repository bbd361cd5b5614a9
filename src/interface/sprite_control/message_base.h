#pragma once

#include <string>

#include "platform/engine/sprite.h"

namespace Nimbra::SpriteControl {

/// Bubbles are drawn once, in white, and coloured for whoever speaks.
class MessageBase {
public:
    /// `shape` names a picture in Bubbles/. An unknown or empty speaker gets the last colour.
    static Platform::Sprite ResolveSprite(const std::string& speaker, const std::string& shape);
    /// `color` is "#RRGGBB".
    static Platform::Sprite Colored(const std::string& shape, const std::string& color);
};

}  // namespace Nimbra::SpriteControl
