#pragma once

#include <optional>
#include <string>

#include "backends/local/web/account.h"

namespace Nimbra::Backends::Local {

/// The "code" of a registration or a change to an account.
enum AccountCode { WrongLogin = 0, Done = 1, Invalid = 2, EmailTaken = 3, BadEmail = 4, BadPassword = 5 };

bool IsValidEmail(const std::string& email);
bool IsValidPassword(const std::optional<std::string>& password);
/// Whether it is the account's password, or the one from its latest reset mail.
bool KnowsPassword(const Account& account, const std::optional<std::string>& password);

}  // namespace Nimbra::Backends::Local
