#pragma once

#include <string>

namespace Nimbra::UI::Data {

/// Carries a new account's e-mail and password to the login form, which empties it.
struct RegistrationAndLogin {
    void Update(const std::string& newEmail, const std::string& newPassword) {
        email = newEmail;
        password = newPassword;
    }
    void Delete() { *this = {}; }

    std::string email;
    std::string password;
};

}  // namespace Nimbra::UI::Data
