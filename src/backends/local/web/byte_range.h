#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Nimbra::Backends::Local {

/// The one span of bytes that a Range header asks for, as a video player sends it.
struct ByteRange {
    /// The status of an answer to a range that is refused.
    static constexpr int NotSatisfiable = 416;

    /// The first byte, or -1 for the last `last` bytes ("bytes=-500").
    int64_t first = 0;
    /// The last byte, counted in, or -1 for the end.
    int64_t last = -1;

    /// Nothing for a header that asks anything else: several spans, a reversed one, or words that are not a range.
    static std::optional<ByteRange> Parse(std::string_view header);

    struct Span {
        int64_t offset = 0;
        int64_t length = 0;
    };
    /// Where the range lies in a body of `size` bytes, cut at its end; nothing when it holds none of them.
    std::optional<Span> Within(int64_t size) const;
};

}  // namespace Nimbra::Backends::Local
