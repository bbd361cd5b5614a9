#pragma once

#include <string>

/// Salted scrypt hashes, as "salt:digest" in hexadecimal.
namespace Nimbra::Backends::Local::PasswordHash {

std::string Make(const std::string& password);
/// False for an empty or malformed hash.
bool Matches(const std::string& hash, const std::string& password);

}  // namespace Nimbra::Backends::Local::PasswordHash
