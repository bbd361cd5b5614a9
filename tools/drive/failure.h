#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Nimbra::Drive {

/// A command did not get what it asked for.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Nimbra::Drive
