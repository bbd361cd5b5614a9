#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

/// The chunked container of WAV and AVI files.
namespace Nimbra::Pack::Riff {

/// 32-bit numbers, low byte first.
inline std::string Words(std::initializer_list<size_t> values) {
    std::string bytes;
    for (const size_t value : values) {
        for (int shift = 0; shift < 32; shift += 8) bytes += char(value >> shift);
    }
    return bytes;
}

/// Two 16-bit numbers as one word.
constexpr size_t Pair(size_t first, size_t second) { return first | second << 16; }

inline std::string Chunk(const std::string& tag, const std::string& body) {
    return tag + Words({body.size()}) + body + std::string(body.size() % 2, '\0');
}

}  // namespace Nimbra::Pack::Riff
