/*
 * Finds the pictures of a chat by speaker, style and, for five of the styles, size. Speech bubbles
 * and corners pass the speaker through DrawnAs first. The sized styles share Styled, which adds a
 * suffix to the style and leaves the lookup to MessageBase::ResolveSprite. Icons need no speaker
 * and are loaded straight from the resources.
 */
#include "interface/sprite_control/chat.h"

#include "interface/sprite_control/message_base.h"
#include "platform/engine/resources.h"
#include "platform/text.h"

namespace Nimbra::SpriteControl {
namespace {

namespace CHAT = Config::Constants::CHAT;
using Platform::Sprite;

/// The baker has no colour of his own.
std::string DrawnAs(const std::string& speaker) { return speaker == "o" ? "s" : speaker; }

// The style and the size together make the picture's name: "love" with SMALL asks for
// "love_small".
Sprite Styled(const std::string& style, const std::string& speaker, int size) {
    switch (size) {
        case CHAT::BUBBLE::SMALL:
            return MessageBase::ResolveSprite(speaker, style + "_small");
        case CHAT::BUBBLE::MEDIUM:
            return MessageBase::ResolveSprite(speaker, style + "_medium");
        case CHAT::BUBBLE::LARGE:
        // SUPERLARGE has no name of its own and shares the large picture.
        case CHAT::BUBBLE::SUPERLARGE:
            return MessageBase::ResolveSprite(speaker, style + "_large");
        default:
            // An unknown size gives an absent sprite without a lookup.
            return {};
    }
}

}  // namespace

Sprite Chat::GetSpeechBubbleSprite(const std::string& speaker) {
    // For "o" this asks for the speech bubble of "s".
    return MessageBase::ResolveSprite(DrawnAs(speaker), "speech");
}

Sprite Chat::GetSpeechCornerSprite(const std::string& speaker) {
    return MessageBase::ResolveSprite(DrawnAs(speaker), "corner");
}

Sprite Chat::GetDreamBubbleSprite(const std::string& speaker) { return MessageBase::ResolveSprite(speaker, "dream"); }

Sprite Chat::GetBubblyBubbleSprite(const std::string& speaker, int size) { return Styled("bubbly", speaker, size); }

Sprite Chat::GetFancyBubbleSprite(const std::string& speaker, int size) { return Styled("fancy", speaker, size); }

Sprite Chat::GetLoveBubbleSprite(const std::string& speaker, int size) { return Styled("love", speaker, size); }

Sprite Chat::GetMooBubbleSprite(const std::string& speaker, int size) { return Styled("moo", speaker, size); }

Sprite Chat::GetSpikyBubbleSprite(const std::string& speaker, int size) { return Styled("spiky", speaker, size); }

Sprite Chat::GetIconSprite(const std::string& type) {
    // The lowered name serves both the comparison and the path, so the constants must be in lower
    // case to match.
    const std::string name = Platform::Text::ToLower(type);
    // Types other than these two end here, before a path is built from them.
    if (name != CHAT::COMMAND::ICON::ADDRESS && name != CHAT::COMMAND::ICON::NUMBERS) return {};
    return Platform::Resources::LoadSprite("Bubbles/icon_" + name);
}

}  // namespace Nimbra::SpriteControl
