#pragma once

#include <string>

#include "platform/engine/sprite.h"

namespace Nimbra::SpriteControl {

class PhotoAlbum {
public:
    /// The icon of an album or after-ending type; absent for an unknown one.
    static Platform::Sprite GetNpcTypeSprite(const std::string& type);
};

}  // namespace Nimbra::SpriteControl
