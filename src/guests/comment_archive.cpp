/*
 * Reads the text line by line with one piece of state, the pending guest number, and files lines
 * under it in Comments; an absent text throws before any parsing.
 */
#include "guests/comment_archive.h"

#include <stdexcept>

#include "platform/text.h"
#include "script_engine/archive/command_control.h"

namespace Nimbra::Guests {

namespace Text = Platform::Text;
using Archive::CommandControl;

CommentArchive::CommentArchive(const std::optional<std::string>& text, const std::string& path) {
    if (!text) throw std::runtime_error("Resource not found at path : " + path);
    ReadCommentsFromDisk(*text);
}

void CommentArchive::ReadCommentsFromDisk(const std::string& text) {
    std::optional<int> key;
    for (const auto& rawLine : Text::Split(Text::WithoutBom(text), '\n')) {
        const std::string line = Text::TrimEnd(rawLine, "\r");
        // Stored before the header test, and a comment without a number keeps the key: after
        // "//3", a line "// note" is stored and then overwritten by "Hello". A plain line clears
        // the key, so what follows is dropped until the next number.
        if (key) Comments[*key] = line;
        if (!CommandControl::IsComment(line)) {
            key.reset();
        } else if (const auto number = Text::ParseInt(CommandControl::ParsingCommentSection(line))) {
            key = number;
        }
    }
}

}  // namespace Nimbra::Guests
