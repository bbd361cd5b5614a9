/*
 * Offers stateless text helpers; removal covers square brackets only, and whitespace anywhere, not
 * just at the ends.
 */
#pragma once

#include <string>
#include <string_view>

namespace Nimbra {

class Formatter {
public:
    /// "1st", "12th", "22nd".
    static std::string MakeOrdinalNumber(int number);
    static std::string RemoveBrackets(std::string_view text);
    static std::string RemoveBlankSpace(std::string_view text);
};

}  // namespace Nimbra
