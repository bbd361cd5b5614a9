/*
 * Declares the lookup from a saved route to its slot picture.
 */
#pragma once

#include <string>

#include "platform/engine/sprite.h"

namespace Nimbra::SpriteControl {

class SaveStateList {
public:
    static Platform::Sprite GetProfileSlotSprite(const std::string& route);
};

}  // namespace Nimbra::SpriteControl
