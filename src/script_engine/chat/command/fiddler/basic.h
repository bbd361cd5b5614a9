#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nimbra::Chat::Command::Fiddler {

/// Takes script lines apart.
class Basic {
public:
    /// One standing command. Always has "command", "id0", "id1", "body", "face", "position" and "head".
    using InlineInfo = std::map<std::string, std::string>;

    /// Cuts the id and its colon off the line and returns the id, untrimmed.
    static std::string ExtractUidFromLine(std::string& line);
    /// The trimmed text before the first ":"; the whole line when it has none.
    static std::string GetUidFromLine(std::string_view line);
    /// Speaker and text, trimmed; both empty without a ";".
    static std::pair<std::string, std::string> ParseSpeakerAndText(std::string_view content);
    /// Puts the player's name in place of every "{0}", as plain text.
    static std::string InsertUsername(std::string_view text);
    /// The same for a text that a rich label will show: the name cannot act as markup.
    static std::string InsertUsernameIntoRichText(std::string_view text);
    static bool IsContainedInBrackets(std::string_view text);

    /// `content` is a regular expression, matched ignoring case.
    static bool HasContent(std::string_view text, std::string_view content);
    static std::string CompletelyRemoveContent(std::string_view text, std::string_view content);
    /// Removes every match of `content`, and tells whether there was one.
    static bool ExtractContent(std::string& text, std::string_view content);

    /// Removes the standing commands from the text and returns them in order.
    static std::vector<InlineInfo> ParseInlineInfo(std::string& text);
    /// Removes the standing commands from the text and returns them as they were written, each followed by a space.
    static std::string TakeOutStandingCommands(std::string& text);
    /// Removes the rating tags from a guest e-mail and returns the last rating.
    static std::optional<int> ParseInlineRating(std::string& text);
    static std::optional<int> ExtractRatingNumber(std::string_view text);
};

}  // namespace Nimbra::Chat::Command::Fiddler
