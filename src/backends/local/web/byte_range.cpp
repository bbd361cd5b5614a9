/*
 * Reads a Range header in two steps: Parse checks its form without knowing the body, and Within
 * fits the result to a body's size. Between them -1 marks a number that was left out.
 */
#include "backends/local/web/byte_range.h"

#include <algorithm>
#include <charconv>

namespace Nimbra::Backends::Local {

namespace {

constexpr std::string_view kUnit = "bytes=";

/// A count of bytes in plain digits, or -1 for none at all.
std::optional<int64_t> CountIn(std::string_view digits) {
    // No written number can be mistaken for this mark, as negative ones are refused below.
    if (digits.empty()) return -1;
    int64_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The digits must reach the end of the text, so "12x" is refused, as is a number too large for
    // 64 bits.
    if (error != std::errc() || end != digits.data() + digits.size() || count < 0) return std::nullopt;
    return count;
}

}  // namespace

std::optional<ByteRange> ByteRange::Parse(std::string_view header) {
    if (!header.starts_with(kUnit)) return std::nullopt;
    header.remove_prefix(kUnit.size());
    const size_t dash = header.find('-');
    if (dash == header.npos) return std::nullopt;
    const std::optional<int64_t> first = CountIn(header.substr(0, dash));
    const std::optional<int64_t> last = CountIn(header.substr(dash + 1));
    // A comma is no digit, so several spans end here too.
    if (!first || !last || (*first < 0 && *last < 0)) return std::nullopt;
    if (*first >= 0 && *last >= 0 && *last < *first) return std::nullopt;
    return ByteRange{*first, *last};
}

std::optional<ByteRange::Span> ByteRange::Within(int64_t size) const {
    if (first < 0) {
        // The last 500 bytes of a body of 200 are all 200, from offset 0.
        const int64_t length = std::min(last, size);
        if (length == 0) return std::nullopt;
        return Span{size - length, length};
    }
    if (first >= size) return std::nullopt;
    // The cut comes before the 1 is added, so a huge last byte cannot overflow. For "bytes=0-499",
    // 1000 bytes give a length of 500, and 300 bytes give 300.
    const int64_t end = last < 0 ? size : std::min(last, size - 1) + 1;
    return Span{first, end - first};
}

}  // namespace Nimbra::Backends::Local
