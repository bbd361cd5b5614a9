/*
 * Classifies script lines by looking at their text alone, without any state. The readers use the
 * header tests to find section borders and `ParsingCommentSection` to get a section's name. The
 * visual-novel marker also has the form of a header, so a caller that treats the two differently
 * must test for both.
 */
#include "script_engine/archive/command_control.h"

#include <algorithm>

#include "platform/regex.h"
#include "platform/text.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Archive {

namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;
namespace Text = Platform::Text;

bool CommandControl::IsCommand(std::string_view content, std::string_view command, bool useBrackets) {
    if (!useBrackets) return Text::ContainsIgnoreCase(content, command);
    const auto bracket = content.find(Syntax::START);
    // The command only has to begin right after some bracket, and what follows it is not checked.
    // A command that is the beginning of a longer one therefore matches that one as well.
    return bracket != std::string_view::npos &&
           Text::ContainsIgnoreCase(content.substr(bracket), Syntax::START + std::string(command));
}

bool CommandControl::IsSelfClosingCommand(std::string_view content) {
    return std::ranges::any_of(Syntax::SELF_CLOSING_COMMANDS,
                               [&](std::string_view command) { return IsCommand(content, command); });
}

bool CommandControl::IsOpeningTag(std::string_view content) { return content.starts_with(Syntax::START); }

bool CommandControl::IsClosingTag(std::string_view content) { return content.starts_with(Syntax::CLOSE); }

bool CommandControl::IsComment(std::string_view content) {
    static const Platform::Regex header(R"(//(\w*|[ |]|\d+[\t\n\r])$)");
    // A line with an id separator is content, even if its text happens to end like a header.
    return content.find(Syntax::ID_END) == std::string_view::npos && header.IsMatch(content);
}

bool CommandControl::IsVNComment(std::string_view content) {
    return Text::EndsWithIgnoreCase(content, Syntax::VISUAL_NOVEL_COMMENT);
}

std::string CommandControl::ParsingCommentSection(std::string_view line) {
    const std::string_view slashes = Syntax::COMMENT;
    const auto start = line.find(slashes);
    // "//3" gives "3". A line without slashes is returned whole, trimmed.
    return Text::Trim(start == std::string_view::npos ? line : line.substr(start + slashes.size()));
}

}  // namespace Nimbra::Archive
