/*
 * Chains Deflate and Base64, and undoes them in reverse order. Failure at either step of unpacking
 * ends in a plain string, so callers cannot tell a damaged input from a packed empty text.
 */
#include "script_engine/archive/text_compression.h"

#include "platform/codec.h"
#include "platform/text.h"

namespace Nimbra::Archive {

namespace Codec = Platform::Codec;

std::string TextCompression::Compress(std::string_view text) { return Codec::ToBase64(Codec::Deflate(text)); }

std::string TextCompression::Decompress(std::string_view packed) {
    const auto text = Codec::Inflate(Codec::FromBase64(packed).value_or(""));
    // A leading byte-order mark is dropped, so a text that began with one does not come back byte
    // for byte.
    return text ? std::string(Platform::Text::WithoutBom(*text)) : std::string();
}

}  // namespace Nimbra::Archive
