#pragma once

#include <optional>
#include <string>

namespace Nimbra::GuestEmail {

/// The labels of the two answers on offer. Both are absent when no answer is left.
struct UserAnswer {
    std::optional<std::string> Good;
    std::optional<std::string> Bad;
};

}  // namespace Nimbra::GuestEmail
