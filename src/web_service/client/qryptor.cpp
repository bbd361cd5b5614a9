/*
 * Enciphers text under the shared key with a fresh random vector, and deciphers such values again.
 * The current edition owns the layout: Encrypt hands it the vector and the cipher text, and
 * Decrypt lets it pick the same two from the pieces.
 */
#include "web_service/client/qryptor.h"

#include "platform/cipher.h"
#include "platform/codec.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"
#include "web_service/client/web_service_constants.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Qrypt {

using namespace Platform;

namespace {

// CBC needs a vector of one AES block, which is 16 bytes whatever the key length.
constexpr size_t kVectorBytes = 16;

std::string Key() { return Codec::FromBase64(Constants::ENCRYPT::KEY()).value_or(""); }

}  // namespace

std::string Qryptor::Encrypt(const std::string& text) {
    const std::string vector = Random::SecureBytes(kVectorBytes);
    IV = Codec::ToBase64(vector);
    const auto encrypted = Cipher::Encrypt(text, Key(), vector);
    if (!encrypted) Log::Error("The cipher key in the settings is not Base64 of 24 bytes");
    return PublisherManager::Current().GetEncryptText(IV, Codec::ToBase64(encrypted.value_or("")));
}

std::optional<std::string> Qryptor::Decrypt(const std::string& value) const {
    // Base64 has no semicolon, so the split cannot cut through a vector or a cipher text.
    const auto pieces = Text::Split(value, ';');
    const auto& edition = PublisherManager::Current();
    return Cipher::Decrypt(edition.GetDecryptCipherText(pieces), Key(), edition.GetDecryptIV(pieces));
}

}  // namespace Nimbra::Qrypt
