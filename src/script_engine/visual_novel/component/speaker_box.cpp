/*
 * Shows one line of a visual novel: whose it is, what it says and how the letters look.
 * SetContentText writes the text, resets the label, applies the tags of the full line and then
 * adapts the size to the language, so underline and bold do not carry over from the line before.
 * The setters return the box itself, so calls can be chained.
 */
#include "script_engine/visual_novel/component/speaker_box.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "script_engine/chat/command/fiddler/rich_text.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::VisualNovel::Component {
namespace {

namespace Font = Constants::CHAT::COMMAND::FONT;
namespace Short = Constants::CHAT::COMMAND_SYNTAX::SHORT;

constexpr float kFontSize = 25;
constexpr float kSpanishShrink = 3;

}  // namespace

SpeakerBox& SpeakerBox::SetActivate(bool set) {
    Self().SetActive(set);
    return *this;
}

SpeakerBox& SpeakerBox::SetNameText(const std::string& speaker, bool isPlayer) {
    nameText.SetText(isPlayer ? "" : speaker);
    return *this;
}

SpeakerBox& SpeakerBox::SetContentText(const std::string& text, const Tags& fullLineTags) {
    contentText.SetText(Chat::Command::Fiddler::RichText::FormatWithSize(text, Font::LARGE_SIZE));
    // The reset must come before the tags, since it would wipe the underline, bold and size that
    // they set.
    ClearFontStyles().ApplyFullLineRichText(fullLineTags);

    const auto language = Localization::Locality::GetLanguage();
    if (language == Constants::LOCALE::ENGLISH) contentText.SetFontSize(Font::NORMAL_SIZE);
    // Starts from the size that the tags have left: a Spanish line without the large tag ranges
    // from 22 to 25.
    if (language == Constants::LOCALE::SPANISH)
        contentText.SetAutoSize(contentText.FontSize() - kSpanishShrink, contentText.FontSize());
    return *this;
}

SpeakerBox& SpeakerBox::ClearFontStyles() {
    contentText.SetUnderline(false);
    contentText.SetBold(false);
    contentText.SetFontSize(kFontSize);
    return *this;
}

SpeakerBox& SpeakerBox::ApplyFullLineRichText(const Tags& fullLineTags) {
    for (const auto& tag : fullLineTags) {
        if (tag == Short::UNDERLINE) contentText.SetUnderline(true);
        if (tag == Short::BOLD) contentText.SetBold(true);
        if (tag == Short::LARGE) contentText.SetFontSize(Font::LARGE_SIZE);
    }
    return *this;
}

}  // namespace Nimbra::VisualNovel::Component

NIMBRA_COMPONENT(Nimbra::VisualNovel::Component::SpeakerBox)
