#pragma once

#include <string>

#include "platform/engine/sprite.h"

namespace Nimbra::SpriteControl {

/// The bubbles of a thread. An empty speaker is the player.
class TextMessage {
public:
    static Platform::Sprite GetSpeechBubbleSprite(const std::string& speaker);
    static Platform::Sprite GetSpeechCornerSprite(const std::string& speaker);
};

}  // namespace Nimbra::SpriteControl
