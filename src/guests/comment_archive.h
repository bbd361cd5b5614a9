#pragma once

#include <map>
#include <optional>
#include <string>

namespace Nimbra::Guests {

/// By guest number, which is the guest's index plus one.
using CommentMap = std::map<int, std::string>;

/// A text of headers, "//<guest number>", each followed by that guest's line.
class CommentArchive {
public:
    /// Throws std::runtime_error, which names `path`, when the text is absent.
    CommentArchive(const std::optional<std::string>& text, const std::string& path);

    CommentMap Comments;

private:
    void ReadCommentsFromDisk(const std::string& text);
};

}  // namespace Nimbra::Guests
