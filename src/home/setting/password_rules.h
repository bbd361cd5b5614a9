#pragma once

#include <string_view>

/// What the registration form asks of a new password.
namespace Nimbra::Setting::PasswordRules {

/// 8 to 20 letters, digits and special characters, of at least two of these kinds, that break neither rule below.
bool IsAcceptable(std::string_view password);
/// True when a character occurs three times.
bool CheckPasswordDuplication(std::string_view password);
/// True when three characters in a row are neighbours on a letter row of the keyboard.
bool CheckKeyPassSeries(std::string_view password);

}  // namespace Nimbra::Setting::PasswordRules
