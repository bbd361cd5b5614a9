/*
 * Carries the type size, spacing and font path for a bubble's text, with a marker for values that
 * were not chosen; the getters put the chat's defaults in their place.
 */
#pragma once

#include <string>

#include "platform/text.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Component::Speech {

/// How the text of a bubble is set.
struct FontSettings {
    // 0 is a real spacing, so it cannot mean "not set". Nor can a spacing of exactly -1 be asked
    // for: it would give the default.
    static constexpr float kNotSet = -1;

    float FontSize = kNotSet;
    float LargeSize = kNotSet;
    float CharacterSpacing = kNotSet;
    float LineSpacing = kNotSet;
    std::string FontPath;

    float GetSafeFontSize() const { return Or(FontSize, Constants::CHAT::COMMAND::FONT::NORMAL_SIZE); }
    float GetSafeLargeSize() const { return Or(LargeSize, Constants::CHAT::COMMAND::FONT::LARGE_SIZE); }
    float GetSafeCharacterSpacing() const {
        return Or(CharacterSpacing, Constants::CHAT::COMMAND::FONT::CHARACTER_SPACING);
    }
    float GetSafeLineSpacing() const { return Or(LineSpacing, Constants::CHAT::COMMAND::FONT::LINE_SPACING); }

    // Shows the raw values, so an unset one appears as -1.
    std::string ToString() const {
        return Platform::Text::Format(
            "[Settings: FontPath={0}, FontSize={1}, LargeSize={2}, CharacterSpacing={3}, LineSpacing={4}]", FontPath,
            FontSize, LargeSize, CharacterSpacing, LineSpacing);
    }

private:
    static float Or(float value, float fallback) { return value == kNotSet ? fallback : value; }
};

}  // namespace Nimbra::Chat::Component::Speech
