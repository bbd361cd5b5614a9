#pragma once

#include <string>
#include <string_view>

namespace Nimbra::Archive {

/// Packs a text as Base64 of raw Deflate.
class TextCompression {
public:
    static std::string Compress(std::string_view text);
    /// An empty text for anything that `Compress` cannot have made.
    static std::string Decompress(std::string_view packed);
};

}  // namespace Nimbra::Archive
