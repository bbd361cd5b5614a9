#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra::Platform {

/// A compiled Perl-style pattern over UTF-8 text; \d, \w and \s know Unicode. Cheap to copy; keep it in a static.
class Regex {
public:
    enum Options { None = 0, IgnoreCase = 1, Multiline = 2, Singleline = 4 };

    struct Result {
        /// Where the match starts, in bytes.
        size_t Offset = 0;
        /// The whole match, then each group; a group that took no part is empty.
        std::vector<std::string> Groups;

        const std::string& Value() const { return Groups.front(); }
        const std::string& operator[](size_t group) const { return Groups.at(group); }
    };

    /// A malformed pattern is logged and matches nothing.
    explicit Regex(std::string_view pattern, int options = None);

    bool IsValid() const { return compiled != nullptr; }
    bool IsMatch(std::string_view text) const;
    /// The first match at or after the byte `offset`.
    std::optional<Result> Match(std::string_view text, size_t offset = 0) const;
    std::vector<Result> Matches(std::string_view text) const;
    /// Replaces every match. "$1" and "${1}" stand for a group, "$$" for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const Result&)>& replacement) const;
    /// The pieces between matches, with the groups of each match between them.
    std::vector<std::string> Split(std::string_view text) const;

    /// A pattern that matches exactly `text`.
    static std::string Escape(std::string_view text);

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

}  // namespace Nimbra::Platform
