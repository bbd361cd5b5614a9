/*
 * Declares tests for text that is, or contains, an email address.
 */
#pragma once

#include <string_view>

namespace Nimbra {

class Validator {
public:
    static bool IsValidEmail(std::string_view input);
    static bool ContainsEmail(std::string_view input);
};

}  // namespace Nimbra
