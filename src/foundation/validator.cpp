/*
 * Matches one email pattern, ignoring case, against the whole input or any part of it.
 */
#include "foundation/validator.h"

#include "platform/regex.h"

namespace Nimbra {

using Platform::Regex;

namespace {

// Dots may only stand between non-empty pieces, and the domain needs at least one dot.
constexpr char kAddress[] = R"([a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
                            R"(@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)";

}  // namespace

bool Validator::IsValidEmail(std::string_view input) {
    static const Regex whole(std::string("\\A") + kAddress + "\\Z", Regex::IgnoreCase);
    return whole.IsMatch(input);
}

bool Validator::ContainsEmail(std::string_view input) {
    static const Regex anywhere(kAddress, Regex::IgnoreCase);
    return anywhere.IsMatch(input);
}

}  // namespace Nimbra
