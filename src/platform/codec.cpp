/*
 * Converts bytes to and from Base64, hexadecimal, Deflate and URL escapes, and computes checksums
 * and digests with OpenSSL and zlib. Most functions size a string for the largest possible result,
 * let the library write straight into it, then cut it to the length really used. The decoders
 * check their input as they go and return nothing when it is malformed, except for URL text, where
 * a bad escape is kept.
 */
#include "platform/codec.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Nimbra::Platform::Codec {
namespace {

// A negative window size tells zlib to leave out the header and checksum. Deflate and Inflate must
// agree on it, or neither can read the other's stream.
constexpr int kRawStream = -MAX_WBITS;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, algorithm, nullptr);
    return digest;
}

// Works byte by byte, so a UTF-8 "é" becomes %C3%A9. The test against 0x80 keeps the locale from
// counting higher bytes as letters.
std::string Escape(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || kept.find(static_cast<char>(byte)) != kept.npos;
        escaped += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, plus one for the zero that EVP_EncodeBlock
    // writes at the end: 4 bytes need 9, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed,
                  [](char character) { return std::string_view(" \t\r\n").find(character) != std::string_view::npos; });
    const size_t firstPad = std::min(packed.find('='), packed.size());
    const size_t padding = packed.size() - firstPad;
    // Padding may stand only at the end and be at most two characters, so "A=B=" and "====" are
    // refused.
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', firstPad) != packed.npos)
        return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Writable(bytes), Bytes(packed), static_cast<int>(packed.size())) != std::ssize(bytes))
        return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes. "TQ==" decodes to 3 bytes, and dropping 2
    // leaves "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
        unsigned char byte = 0;
        // Both characters must be consumed: "4g" stops after the first and is refused.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string Deflate(std::string_view bytes) {
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawStream, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings made by deflateInit2, so it comes after that call. With
    // this much room, a single Z_FINISH call completes the stream.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = Writable(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Inflate(std::string_view bytes, size_t limit) {
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    int status = inflateInit2(&stream, kRawStream);
    std::string plain;
    // Checking the limit after each 16 KiB block keeps a small input from growing without bound;
    // the text can pass the limit by at most one block before the loop ends. A truncated stream
    // stops with a status other than Z_STREAM_END and is refused below.
    for (std::string block(1 << 14, '\0'); status == Z_OK && plain.size() <= limit;) {
        stream.next_out = Writable(block);
        stream.avail_out = static_cast<uInt>(block.size());
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(block, 0, block.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || plain.size() > limit) return std::nullopt;
    return plain;
}

std::string UrlEscape(std::string_view text) { return Escape(text, "-._~"); }
std::string UrlEscapePath(std::string_view path) { return Escape(path, "-._~/"); }

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        // An escape needs two more characters after the percent sign. "%41+%zz" becomes "A %zz".
        const auto byte = text[at] == '%' && at + 2 < text.size() ? FromHex(text.substr(at + 1, 2)) : std::nullopt;
        plain += byte ? byte->front() : text[at] == '+' ? ' ' : text[at];
        if (byte) at += 2;
    }
    return plain;
}

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
std::string Sha1(std::string_view bytes) { return Digest(bytes, EVP_sha1()); }
std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }
uint32_t Crc32(std::string_view bytes) { return static_cast<uint32_t>(crc32_z(0, Bytes(bytes), bytes.size())); }

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(bytes), bytes.size(), Writable(digest), nullptr);
    return digest;
}

bool SecretsEqual(std::string_view left, std::string_view right) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must match first.
    // It does not stop at the first difference.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace Nimbra::Platform::Codec
