#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the vector 16; other sizes give nothing.
namespace Nimbra::Platform::Cipher {

std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view vector);
/// Also gives nothing when the length or the padding is wrong.
std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key, std::string_view vector);

}  // namespace Nimbra::Platform::Cipher
