#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Encodings and hashes of bytes. Decoders give nothing for malformed input.
namespace Nimbra::Platform::Codec {

std::string ToBase64(std::string_view bytes);
/// Ignores white space.
std::optional<std::string> FromBase64(std::string_view text);

/// Lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

/// A raw Deflate stream, without a header or checksum.
std::string Deflate(std::string_view bytes);
/// Also gives nothing when the result would be longer than `limit`.
std::optional<std::string> Inflate(std::string_view bytes, size_t limit = 256u << 20);

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);
/// The same, keeping "/".
std::string UrlEscapePath(std::string_view path);
/// "+" becomes a space; a malformed escape stays as it is.
std::string UrlUnescape(std::string_view text);

/// Raw digests; see ToHex.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
uint32_t Crc32(std::string_view bytes);

/// Takes the same time wherever the two differ: for secrets.
bool SecretsEqual(std::string_view left, std::string_view right);

}  // namespace Nimbra::Platform::Codec
