/*
 * Chooses type size and spacing for a bubble by font, language and whether the text is large. A
 * small table holds the tuned fonts; values that a rule leaves out fall back to defaults in the
 * getters of `FontSettings`.
 */
#include "script_engine/chat/component/speech/text_content.h"

#include <algorithm>

#include "foundation/config/presentation_constants.h"
#include "foundation/config/setting_constants.h"
#include "foundation/localization/locality.h"
#include "web_service/edition/publisher_base.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Chat::Component::Speech {

namespace {

// The name is a pointer to a publisher's method, so it is asked of the current publisher at each
// lookup. The large rules leave `FontSize` unset: where only part of a text is large, the rest
// keeps the default size.
struct FontRules {
    std::string (PublisherBase::*name)() const;
    FontSettings largeDense, large, normalDense, normal;
};

const FontRules kFonts[] = {
    {&PublisherBase::MISAENG,
     {.LargeSize = 45, .CharacterSpacing = 2.5f, .LineSpacing = 0},
     {.LargeSize = 40.3f, .LineSpacing = -2},
     {.FontSize = 32, .CharacterSpacing = 1, .LineSpacing = -5},
     {.FontSize = 32}},
    {&PublisherBase::NANUM_MYEONGJO,
     {.LargeSize = 30},
     {.LargeSize = 30.7f, .CharacterSpacing = 0.8f, .LineSpacing = 0},
     {.FontSize = 21.2f},
     {.FontSize = 21.7f}},
    {&PublisherBase::HANNA,
     {.LargeSize = 31, .CharacterSpacing = 1},
     {.CharacterSpacing = 0},
     {.FontSize = 23.5f},
     {.FontSize = 21.5f}},
    {&PublisherBase::SEOUL_NAMSAN,
     {.LargeSize = 32, .LineSpacing = 8},
     {.CharacterSpacing = 0.2f},
     {.FontSize = 22.2f},
     {.FontSize = 22.2f}},
};

}  // namespace

bool IsDenseLanguage() {
    const auto language = Localization::Locality::GetLanguage();
    return language == Constants::LOCALE::KOREAN || language == Constants::LOCALE::TAIWAN;
}

FontSettings TextContent::ExtractFontSettings(const std::vector<std::string>& fullLineTags) const {
    FontSettings settings;
    // The path stays empty here, which tells `SpeechBubble` to use its standard font.
    if (FontName.empty()) return settings;

    // A single enlarged part is enough for the large rules, even without the whole-line tag.
    const bool large = std::ranges::count(fullLineTags, Constants::CHAT::COMMAND_SYNTAX::SHORT::LARGE) > 0 ||
                       Platform::Text::Contains(Text, Constants::RICH_TEXT_TAG::SIZE_TEMP_OPEN);
    const auto font = std::ranges::find(
        kFonts, FontName, [](const FontRules& rules) { return (PublisherManager::Current().*rules.name)(); });
    if (font != std::end(kFonts)) {
        if (IsDenseLanguage()) {
            settings = large ? font->largeDense : font->normalDense;
        } else {
            settings = large ? font->large : font->normal;
        }
    }
    // A font outside the table still gets its path, with default sizes and spacing.
    settings.FontPath = Constants::TMP_FONT::PATH + FontName;
    return settings;
}

}  // namespace Nimbra::Chat::Component::Speech
