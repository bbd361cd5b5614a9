#pragma once

#include <optional>
#include <string>

namespace Nimbra::Qrypt {

/// The cipher for passwords and session ids that leave the device: AES-192-CBC under a key that the server shares.
class Qryptor {
public:
    /// Draws a fresh `IV`. The edition decides whether the result begins with it.
    std::string Encrypt(const std::string& text);
    /// Reads "IV;cipher text"; nothing for a value that was not made with the key.
    std::optional<std::string> Decrypt(const std::string& value) const;

    /// Base64 of the vector of the last `Encrypt`.
    std::string IV;
};

}  // namespace Nimbra::Qrypt
