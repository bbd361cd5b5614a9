#pragma once

#include "platform/engine/sprite.h"

namespace Nimbra::SpriteControl {

/// The signs of the screens and of the days. Absent for an index without one.
class BaseLayout {
public:
    static Platform::Sprite GetLabelSprite(int index);
    static Platform::Sprite GetDayLabelSprite(int index);
};

}  // namespace Nimbra::SpriteControl
