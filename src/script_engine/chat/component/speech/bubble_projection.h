#pragma once

#include <string>

#include "script_engine/chat/component/speech/dimension_settings.h"

namespace Nimbra::Chat::Component::Speech {

/// Works out the shape of a styled bubble from its style, its speaker and the length of its text.
class BubbleProjection {
public:
    BubbleProjection(const std::string& text, std::string type, std::string speaker, bool isFullLarge);

    /// One of `CHAT::BUBBLE`.
    int DetermineBubbleSize() const;
    DimensionSettings ExtractDimensionSettings() const;

    /// Without blanks, with markup.
    int CharacterCount;
    bool IsLarge;
    bool IsPartialLarge;
    std::string Speaker;
    std::string Type;
};

}  // namespace Nimbra::Chat::Component::Speech
