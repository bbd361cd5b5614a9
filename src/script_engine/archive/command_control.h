#pragma once

#include <string>
#include <string_view>

namespace Nimbra::Archive {

/// Tells the kinds of script lines apart.
class CommandControl {
public:
    /// The keyword test of the whole language: `command` anywhere in the line, ignoring case, and with
    /// `useBrackets` directly after a "[".
    static bool IsCommand(std::string_view content, std::string_view command, bool useBrackets = true);
    static bool IsSelfClosingCommand(std::string_view content);
    static bool IsOpeningTag(std::string_view content);
    static bool IsClosingTag(std::string_view content);
    /// True for a section header, such as "//3".
    static bool IsComment(std::string_view content);
    /// True for the marker "//V".
    static bool IsVNComment(std::string_view content);
    static std::string ParsingCommentSection(std::string_view line);
};

}  // namespace Nimbra::Archive
