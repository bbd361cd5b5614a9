/*
 * Declares the static lookups for chat bubbles and icons, which keep no state between calls.
 */
#pragma once

#include <string>

#include "platform/engine/sprite.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::SpriteControl {

/// The bubbles of a chatroom, in the speaker's colour. `size` is one of `CHAT::BUBBLE`.
class Chat {
public:
    using Sprite = Platform::Sprite;

    static Sprite GetSpeechBubbleSprite(const std::string& speaker);
    static Sprite GetSpeechCornerSprite(const std::string& speaker);
    static Sprite GetDreamBubbleSprite(const std::string& speaker);
    // Here and in the four below, an unknown size gives an absent sprite, and LARGE and SUPERLARGE
    // give the same one.
    static Sprite GetBubblyBubbleSprite(const std::string& speaker, int size);
    static Sprite GetFancyBubbleSprite(const std::string& speaker, int size);
    static Sprite GetLoveBubbleSprite(const std::string& speaker, int size);
    static Sprite GetMooBubbleSprite(const std::string& speaker, int size);
    static Sprite GetSpikyBubbleSprite(const std::string& speaker, int size);
    // Ignores the case of `type`; absent for types other than the address and the numbers.
    static Sprite GetIconSprite(const std::string& type);
};

}  // namespace Nimbra::SpriteControl
