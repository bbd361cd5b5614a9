#pragma once

#include <string>
#include <vector>

#include "script_engine/chat/component/speech/font_settings.h"

namespace Nimbra::Chat::Component::Speech {

/// True in Korean and Chinese, which say more in fewer characters.
bool IsDenseLanguage();

/// The text of a bubble, with the font and the whole-line tags that the script asked for.
class TextContent {
public:
    TextContent(std::string text, std::string fontName, std::vector<std::string> fullLineTags)
        : Text(std::move(text)), FontName(std::move(fontName)), FullLineTags(std::move(fullLineTags)) {}

    FontSettings ExtractFontSettings(const std::vector<std::string>& fullLineTags) const;

    std::string Text;
    std::string FontName;
    std::vector<std::string> FullLineTags;
};

}  // namespace Nimbra::Chat::Component::Speech
