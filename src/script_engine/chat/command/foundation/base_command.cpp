/*
 * Gives script commands their shared helpers for reading nesting depth and semicolon-separated
 * fields from a line.
 */
#include "script_engine/chat/command/foundation/base_command.h"

#include <algorithm>

#include "foundation/formatter.h"
#include "platform/text.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Command::Foundation {

namespace Syntax = Constants::CHAT::COMMAND_SYNTAX;

// Counts tabs anywhere in Content; none and one both give 1.
int BaseCommand::Depth() const { return std::max(1, static_cast<int>(std::ranges::count(Content, '\t'))); }

std::vector<std::string> BaseCommand::Fields(std::string_view line) {
    return Platform::Text::Split(line, Syntax::DELIMITER);
}

// Fields after the second are ignored: "x; a; b" gives "a".
std::string BaseCommand::Argument(std::string_view line) {
    const auto fields = Fields(Formatter::RemoveBrackets(line));
    return fields.size() < 2 ? std::string() : Platform::Text::Trim(fields[1]);
}

// Without an end mark, find returns npos and the whole line is used.
std::string BaseCommand::EnclosedArgument(std::string_view line) {
    return Argument(line.substr(0, line.find(Syntax::END)));
}

}  // namespace Nimbra::Chat::Command::Foundation
