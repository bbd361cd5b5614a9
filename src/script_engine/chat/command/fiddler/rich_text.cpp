/*
 * Rewrites the script's short marks as rich-text tags. Bold and large marks have separate open and
 * close patterns, while other marks use one sign for both: HasFullLineTag tells whether such a
 * sign stands alone, and the two replace functions cover the single and the paired case.
 */
#include "script_engine/chat/command/fiddler/rich_text.h"

#include "foundation/config/presentation_constants.h"
#include "platform/regex.h"
#include "platform/text.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Command::Fiddler {

namespace Pattern = Constants::CHAT::COMMAND_SYNTAX::REGEX;
namespace Tag = Constants::RICH_TEXT_TAG;
namespace Text = Platform::Text;
using Platform::Regex;

std::string RichText::ReplaceBoldTags(std::string_view text) {
    static const Regex open(Pattern::BOLD_OPEN, Regex::IgnoreCase);
    static const Regex close(Pattern::BOLD_CLOSE, Regex::IgnoreCase);
    return close.Replace(open.Replace(text, Tag::BOLD_OPEN), Tag::BOLD_CLOSE);
}

std::string RichText::ReplaceLargeTags(std::string_view text, std::string_view largeOpenTag) {
    static const Regex open(Pattern::LARGE_OPEN, Regex::IgnoreCase);
    static const Regex close(Pattern::LARGE_CLOSE, Regex::IgnoreCase);
    return close.Replace(open.Replace(text, largeOpenTag), Tag::SIZE_CLOSE);
}

// Compares the first and last position: one occurrence gives equal positions, and none gives npos
// twice, so both return false. Case counts here.
bool RichText::HasOpeningAndClosingTags(std::string_view text, std::string_view tag) {
    return text.find(tag) < text.rfind(tag);
}

bool RichText::HasFullLineTag(std::string_view text, std::string_view tag) {
    const auto line = Text::ToLower(text);
    const auto mark = Text::ToLower(tag);
    // Contains is needed because a missing mark also fails the pair test.
    return Text::Contains(line, mark) && !HasOpeningAndClosingTags(line, mark);
}

// Removes the mark wherever it stands and puts the opening tag in front; it adds no closing tag.
std::string RichText::ReplaceFullLineTag(std::string_view text, std::string_view shortTag,
                                         std::string_view richTagOpen) {
    return std::string(richTagOpen) + RemoveTags(text, shortTag);
}

std::string RichText::ReplaceOpenCloseTags(std::string_view text, std::string_view shortTag,
                                           std::string_view richTagOpen, std::string_view richTagClose) {
    const auto mark = Text::ToLower(shortTag);
    // Brings the all-upper-case mark to lower case, so that one split finds both.
    const auto marked = Text::Replace(text, Text::ToUpper(shortTag), mark);
    auto pieces = Text::Split(marked, mark, Text::Empties::Remove);
    // The split drops empty pieces, but a leading mark must still open: "#a#b" needs the pieces
    // "", "a", "b", or the first tag would fall after "a".
    if (marked.starts_with(mark)) pieces.insert(pieces.begin(), "");

    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        result += pieces[i];
        // Gaps with an even index open and odd ones close: "a#b#c" becomes a, open, b, close, c.
        if (i + 1 < pieces.size()) result += i % 2 == 0 ? richTagOpen : richTagClose;
    }
    return result;
}

std::string RichText::FormatWithSize(std::string_view text, float largeSize) {
    return Text::Replace(text, Tag::SIZE_TEMP_OPEN, Text::Format(Tag::SIZE_OPEN, largeSize));
}

std::string RichText::RemoveTags(std::string_view text, std::string_view tag) {
    return Basic::CompletelyRemoveContent(text, tag);
}

}  // namespace Nimbra::Chat::Command::Fiddler
