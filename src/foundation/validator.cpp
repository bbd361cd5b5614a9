#include "foundation/validator.h"

#include "platform/regex.h"

namespace Nimbra {

bool Validator::IsValidEmail(std::string_view input) {
    static const Platform::Regex address(R"(\A(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
                                         R"(@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)\Z)",
                                         Platform::Regex::IgnoreCase);
    return address.IsMatch(input);
}

}  // namespace Nimbra
