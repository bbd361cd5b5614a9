/*
 * Checks the form of an email address and the length of a password, and whether a password fits an
 * account.
 */
#include "backends/local/web/credentials.h"

#include "backends/local/web/password_hash.h"
#include "platform/regex.h"

namespace Nimbra::Backends::Local {

bool IsValidEmail(const std::string& email) {
    constexpr size_t kLongest = 254;
    static const Platform::Regex form(R"(\A[^@\s\p{C}]+@[^@\s\p{C}.]+(\.[^@\s\p{C}.]+)+\z)");
    return email.size() <= kLongest && form.IsMatch(email);
}

bool IsValidPassword(const std::optional<std::string>& password) {
    constexpr size_t kShortest = 8;
    constexpr size_t kLongest = 128;
    // The size is in bytes, so a character of several bytes counts as several.
    return password && password->size() >= kShortest && password->size() <= kLongest;
}

bool KnowsPassword(const Account& account, const std::optional<std::string>& password) {
    return password && (PasswordHash::Matches(account.passwordHash, *password) ||
                        PasswordHash::Matches(account.resetHash, *password));
}

}  // namespace Nimbra::Backends::Local
