#pragma once

#include <string>
#include <string_view>

namespace Nimbra::Chat::Command::Fiddler {

/// Turns the script's text marks into rich-text tags.
class RichText {
public:
    static std::string ReplaceBoldTags(std::string_view text);
    static std::string ReplaceLargeTags(std::string_view text, std::string_view largeOpenTag);
    static bool HasOpeningAndClosingTags(std::string_view text, std::string_view tag);
    /// The tag stands exactly once, and so styles the whole line.
    static bool HasFullLineTag(std::string_view text, std::string_view tag);
    /// `shortTag` is a regular expression.
    static std::string ReplaceFullLineTag(std::string_view text, std::string_view shortTag,
                                          std::string_view richTagOpen);
    /// Puts the open and the close tag in turn between the pieces that `shortTag` separates.
    static std::string ReplaceOpenCloseTags(std::string_view text, std::string_view shortTag,
                                            std::string_view richTagOpen, std::string_view richTagClose);
    /// Fills the size into the placeholder size tags.
    static std::string FormatWithSize(std::string_view text, float largeSize);
    /// `tag` is a regular expression.
    static std::string RemoveTags(std::string_view text, std::string_view tag);
};

}  // namespace Nimbra::Chat::Command::Fiddler
