/*
 * Makes speech bubbles in a speaker's colour from one white picture for each shape. ResolveSprite
 * picks the colour by speaker code, and Colored swaps it into the picture's data and keeps the
 * result, so later calls for the same shape and colour share one sprite.
 */
#include "interface/sprite_control/message_base.h"

#include <array>
#include <map>

#include "platform/engine/resources.h"
#include "platform/text.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::SpriteControl {
namespace {

namespace Text = Platform::Text;
using Platform::Sprite;

/// In the order of `SHORT_NAME_SPRITE_INDEX_MAP`, then the colour for everyone else.
constexpr std::array kSpeakerColors{"#DDD7FF", "#E2E5EA", "#FBD2CD", "#CDF0D5", "#F5E8BA", "#C4E8E7", "#FFF7BD",
                                    "#F5CCE6", "#D0D9EA", "#D7EFFB", "#D7EFFB", "#FBDCBF", "#F1F3FC"};

}  // namespace

Sprite MessageBase::ResolveSprite(const std::string& speaker, const std::string& shape) {
    // Trimmed and lowered, so that " H " is compared as "h".
    const std::string name = Text::ToLower(Text::Trim(speaker));
    for (const auto& [code, index] : Config::Constants::CHAT::SPEECH::SHORT_NAME_SPRITE_INDEX_MAP) {
        // An index beyond the thirteen colours would throw here, so a new code in the map needs a
        // colour in the array, placed before the last one.
        if (name == code) return Colored(shape, kSpeakerColors.at(index));
    }
    return Colored(shape, kSpeakerColors.back());
}

Sprite MessageBase::Colored(const std::string& shape, const std::string& color) {
    static std::map<std::string, Sprite> made;
    // Creates an empty entry on the first request. If the load fails the entry stays empty, so the
    // next call tries again.
    Sprite& sprite = made[shape + color];
    if (sprite) return sprite;
    if (const Sprite white = Platform::Resources::LoadSprite("Bubbles/" + shape)) {
        // The recolouring is a text replacement, so it works only for pictures whose data spells
        // white as "#FFFFFF".
        sprite = Sprite::Decode(Text::Replace(white.Bytes(), "#FFFFFF", color), shape);
    }
    return sprite;
}

}  // namespace Nimbra::SpriteControl
