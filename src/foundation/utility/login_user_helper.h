/*
 * Declares the test that tells a guest by the email address.
 */
#pragma once

#include <string_view>

namespace Nimbra::Utility {

class LoginUserHelper {
public:
    static bool IsGuest(std::string_view myUserEmail);
};

}  // namespace Nimbra::Utility
