/*
 * Wraps PCRE2 for matching, replacing and splitting. Match does the one real search; Matches
 * repeats it along the text, and Replace and Split walk that list and copy what lies between.
 * Expand and Escape are themselves built on Regex objects. With a malformed pattern compiled stays
 * null, so Match finds nothing, Replace returns the text unchanged and Split gives it back as one
 * piece.
 */
#include "platform/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "platform/log.h"
#include "platform/text.h"

namespace Nimbra::Platform {
namespace {

// An empty string_view may hold a null pointer, so it is swapped for a real one.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

std::string Expand(std::string_view replacement, const Regex::Result& match) {
    static const Regex reference(R"(\$(?:\$|([0-9]+)|\{([0-9]+)\}))");
    // This must be the overload that takes a function: the one that takes text calls Expand and
    // would recurse.
    return reference.Replace(replacement, [&](const Regex::Result& found) {
        // At most one of the two groups took part and the other is empty, so joining them gives
        // the number.
        const std::optional<int> group = Text::ParseInt(found[1] + found[2]);
        if (found.Value() == "$$") return std::string("$");
        // A reference to a group the pattern lacks stays as written: "$7" remains "$7" when there
        // are two groups.
        return group && *group < std::ssize(match.Groups) ? match[*group] : found.Value();
    });
}

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code;
};

Regex::Regex(std::string_view pattern, int options) {
    const uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF |
                           (options & IgnoreCase ? PCRE2_CASELESS : 0) | (options & Multiline ? PCRE2_MULTILINE : 0) |
                           (options & Singleline ? PCRE2_DOTALL : 0);
    int error = 0;
    PCRE2_SIZE position = 0;
    if (pcre2_code* code = pcre2_compile(Units(pattern), pattern.size(), flags, &error, &position, nullptr)) {
        compiled = std::make_shared<Compiled>(Compiled{{code, pcre2_code_free}});
    } else {
        Log::Error("The pattern {} is malformed at {}", pattern, position);
    }
}

bool Regex::IsMatch(std::string_view text) const { return Match(text).has_value(); }

std::optional<Regex::Result> Regex::Match(std::string_view text, size_t offset) const {
    if (!compiled || offset > text.size()) return std::nullopt;
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(compiled->code.get(), nullptr), pcre2_match_data_free);
    // The offset is passed on instead of cutting the text, so lookbehind and anchors still see
    // what comes before it.
    const int found = pcre2_match(compiled->code.get(), Units(text), text.size(), offset, 0, data.get(), nullptr);
    if (found <= 0) return std::nullopt;

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    // Sized for every group of the pattern, since `found` stops after the last one that took part:
    // (a)|(b) on "a" gives 2, yet Groups has three.
    Result result{bounds[0], std::vector<std::string>(pcre2_get_ovector_count(data.get()))};
    for (int group = 0; group < found; ++group) {
        const PCRE2_SIZE start = bounds[2 * group];
        if (start != PCRE2_UNSET) result.Groups[group] = text.substr(start, bounds[2 * group + 1] - start);
    }
    return result;
}

std::vector<Regex::Result> Regex::Matches(std::string_view text) const {
    std::vector<Result> matches;
    for (size_t offset = 0; auto match = Match(text, offset);) {
        offset = match->Offset + match->Value().size();
        // An empty match would be found again at the same place, so the search steps on one
        // character, past any UTF-8 continuation bytes. x* on "ab" matches at 0, 1 and 2, and
        // offset 3 ends the loop.
        if (match->Value().empty()) {
            do {
                ++offset;
            } while (offset < text.size() && (text[offset] & 0xC0) == 0x80);
        }
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const Result& match) { return Expand(replacement, match); });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const Result&)>& replacement) const {
    std::string replaced;
    size_t copied = 0;
    for (const Result& match : Matches(text)) {
        replaced.append(text.substr(copied, match.Offset - copied)).append(replacement(match));
        copied = match.Offset + match.Value().size();
    }
    return replaced.append(text.substr(copied));
}

std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (const Result& match : Matches(text)) {
        pieces.emplace_back(text.substr(start, match.Offset - start));
        // Skips group 0, the separator itself: splitting "a,b" by (,) gives "a", ",", "b".
        pieces.insert(pieces.end(), match.Groups.begin() + 1, match.Groups.end());
        start = match.Offset + match.Value().size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string Regex::Escape(std::string_view text) {
    static const Regex special(R"([\\^$.|?*+()\[\]{}#-])");
    // $0 is the whole match, so "a.b" becomes "a\.b".
    return special.Replace(text, "\\$0");
}

}  // namespace Nimbra::Platform
