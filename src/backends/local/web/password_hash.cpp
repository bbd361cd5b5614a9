#include "backends/local/web/password_hash.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/codec.h"
#include "platform/random.h"

namespace Nimbra::Backends::Local::PasswordHash {

using namespace Platform;

namespace {

constexpr uint64_t kCost = 1 << 14;
constexpr uint64_t kBlockSize = 8;
constexpr uint64_t kLanes = 1;
constexpr size_t kSaltSize = 16;
constexpr size_t kDigestSize = 32;

std::string Hash(const std::string& password, const std::string& salt) {
    std::string digest(kDigestSize, '\0');
    if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), kCost, kBlockSize, kLanes, 0, reinterpret_cast<unsigned char*>(digest.data()),
                       digest.size()) != 1) {
        throw std::runtime_error("Cannot hash the password");
    }
    return salt + ":" + Codec::ToHex(digest);
}

}  // namespace

std::string Make(const std::string& password) { return Hash(password, Codec::ToHex(Random::SecureBytes(kSaltSize))); }

bool Matches(const std::string& hash, const std::string& password) {
    return !hash.empty() && Codec::SecretsEqual(hash, Hash(password, hash.substr(0, hash.find(':'))));
}

}  // namespace Nimbra::Backends::Local::PasswordHash
