/*
 * Turns a text, a style tag and a speaker into the geometry of a styled bubble. The constructor
 * measures the text, the count picks a size class, and style, class and speaker together pick one
 * row of a shape table, which is copied into `DimensionSettings`. The dream style skips all this
 * and has fixed values. Nothing here touches the screen; `SpeechBubble` applies the result.
 */
#include "script_engine/chat/component/speech/bubble_projection.h"

#include <algorithm>
#include <array>

#include "foundation/config/presentation_constants.h"
#include "interface/sprite_control/chat.h"
#include "platform/text.h"
#include "script_engine/chat/component/speech/bubble_shapes.h"
#include "script_engine/chat/component/speech/text_content.h"

namespace Nimbra::Chat::Component::Speech {

namespace {

namespace Short = Constants::CHAT::COMMAND_SYNTAX::SHORT;
namespace Text = Platform::Text;
using Catalogue = SpriteControl::Chat;

/// The longest small, medium and large text, by language (dense or not) and type size (full-large or not).
constexpr std::array<int, 3> kSizeLimits[2][2] = {{{14, 33, 110}, {10, 24, 60}}, {{4, 25, 50}, {4, 10, 25}}};

// `shapes` is a reference because the spans are defined in another source file. `kStyles` can bind
// to them at compile time, but could not copy their values.
struct Style {
    std::string_view tag;
    std::string_view bigTag;
    Platform::Sprite (*picture)(const std::string& speaker, int size);
    const std::span<const BubbleShape>& shapes;
};

// The big tag leads to the same pictures and rows as the plain one, since size comes from the text
// alone. Moo has no big tag, so its own stands twice.
constexpr Style kStyles[] = {
    {Short::BUBBLE_BUBBLY, Short::BUBBLE_BIG_BUBBLY, Catalogue::GetBubblyBubbleSprite, kBubblyShapes},
    {Short::BUBBLE_FANCY, Short::BUBBLE_BIG_FANCY, Catalogue::GetFancyBubbleSprite, kFancyShapes},
    {Short::BUBBLE_LOVE, Short::BUBBLE_BIG_LOVE, Catalogue::GetLoveBubbleSprite, kLoveShapes},
    {Short::BUBBLE_SPIKY, Short::BUBBLE_BIG_SPIKY, Catalogue::GetSpikyBubbleSprite, kSpikyShapes},
    {Short::BUBBLE_MOO, Short::BUBBLE_MOO, Catalogue::GetMooBubbleSprite, kMooShapes},
};

/// Every table ends with a row for all sizes and speakers.
const BubbleShape& FindShape(const Style& style, int size, const std::string& speaker) {
    // The dereference relies on a match, which the closing row of each table gives. Speaker codes
    // are compared whole, so "sa" does not fit a row for "s a".
    return *std::ranges::find_if(style.shapes, [&](const BubbleShape& shape) {
        return size <= shape.size &&
               (shape.speakers.empty() || std::ranges::count(Text::Split(shape.speakers, ' '), speaker) > 0);
    });
}

}  // namespace

BubbleProjection::BubbleProjection(const std::string& text, std::string type, std::string speaker, bool isFullLarge)
    : CharacterCount(Text::Length(Text::Replace(text, " ", ""))),
      IsLarge(isFullLarge),
      IsPartialLarge(Text::Contains(text, Constants::RICH_TEXT_TAG::SIZE_CLOSE)),
      Speaker(std::move(speaker)),
      Type(std::move(type)) {}

// The index of the first limit that is not below the count. With limits 14, 33 and 110, 14
// characters give 0, 15 give 1 and 111 give 3, one past the last limit.
int BubbleProjection::DetermineBubbleSize() const {
    const auto& limits = kSizeLimits[IsDenseLanguage()][IsLarge && !IsPartialLarge];
    return static_cast<int>(std::ranges::lower_bound(limits, CharacterCount) - limits.begin());
}

DimensionSettings BubbleProjection::ExtractDimensionSettings() const {
    if (Type == Short::BUBBLE_DREAM) {
        return {.Image = Catalogue::GetDreamBubbleSprite(Speaker), .XPosition = -7, .YPosition = -4, .Padding = 25};
    }
    for (const Style& style : kStyles) {
        if (Type != style.tag && Type != style.bigTag) continue;
        const int size = DetermineBubbleSize();
        const BubbleShape& shape = FindShape(style, size, Speaker);
        // The picture follows the computed size, not the size of the row found, which may be
        // larger.
        DimensionSettings settings{.Image = style.picture(Speaker, size),
                                   .SimpleImage = true,
                                   .XPosition = shape.pictureGap,
                                   .YPosition = shape.nameGap,
                                   .TextPosition = shape.textOffset,
                                   .TextSize = shape.textBox};
        if (shape.preferredSize) settings.SetWidthAndHeight(*shape.preferredSize);
        return settings;
    }
    // An empty or unknown type gives an empty picture and leaves the rest unset.
    return {};
}

}  // namespace Nimbra::Chat::Component::Speech
