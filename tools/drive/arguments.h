#pragma once

#include <string>
#include <vector>

namespace Nimbra::Drive {

/// The words of a command. Double quotes keep blanks together; a "#" that starts a word starts a comment.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    size_t Count() const { return words.size(); }
    /// With its quotes, as a target needs it. All of these fail when the word is missing.
    const std::string& Raw(size_t index) const;
    /// Without its quotes; \" and \\ and \n are read.
    std::string Text(size_t index) const { return Unquote(Raw(index)); }
    double Number(size_t index) const;
    /// "90s", "5m", "26h", "2d" or "10f" (frames), in seconds.
    double Duration(size_t index) const;
    Arguments After(size_t count) const;

    /// Splits at every `separator` outside quotes, dropping empty pieces.
    static std::vector<std::string> Split(std::string_view text, char separator);
    static std::string Unquote(std::string_view word);

private:
    std::vector<std::string> words;
};

}  // namespace Nimbra::Drive
