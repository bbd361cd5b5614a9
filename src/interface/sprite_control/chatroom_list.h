#pragma once

#include "platform/engine/sprite.h"

namespace Nimbra::SpriteControl {

class ChatroomList {
public:
    enum class VnRoomState { Active, Inactive };

    static Platform::Sprite GetRouteLoadingSprite(int index);
    /// These two are rounded cards, to be drawn with a slice of 18.
    static Platform::Sprite GetRoomBackgroundSprite(int index);
    static Platform::Sprite GetVnRoomBackgroundSprite(VnRoomState state);
};

}  // namespace Nimbra::SpriteControl
