/*
 * Encrypts and decrypts byte strings through OpenSSL. Both public functions pass through Run,
 * which picks the algorithm by key length and differs between the two directions only in a flag.
 * Any failure gives an empty optional.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace Nimbra::Platform::Cipher {
namespace {

constexpr size_t kBlockSize = 16;

const EVP_CIPHER* AlgorithmFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

std::optional<std::string> Run(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    const EVP_CIPHER* algorithm = AlgorithmFor(key);
    if (!algorithm || vector.size() != kBlockSize) return std::nullopt;

    // The smart pointer frees the context on every way out, including the early return.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string output(input.size() + kBlockSize, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int last = 0;
    // The order matters: each step runs only if the one before succeeded, and the final one writes
    // behind the `body` bytes already produced. When decrypting, it also checks the padding.
    if (EVP_CipherInit_ex(context.get(), algorithm, nullptr, bytes(key), bytes(vector), encrypt) != 1 ||
        EVP_CipherUpdate(context.get(), target, &body, bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), target + body, &last) != 1) {
        return std::nullopt;
    }
    // Cuts off the unused space. For 20 bytes of plain text the buffer has 36, the two steps write
    // 16 each, and 32 remain.
    output.resize(body + last);
    return output;
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return Run(plain, key, vector, true);
}

std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key, std::string_view vector) {
    return Run(encrypted, key, vector, false);
}

}  // namespace Nimbra::Platform::Cipher
