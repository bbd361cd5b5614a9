#pragma once

#include <optional>
#include <string>

namespace Nimbra::Config::Structure {

/// Until the given day and section, the character `Name` is shown as `ChangeName`.
struct AutoChangeResourceInformation {
    std::string Name;
    std::string ChangeName;
    int EndDay = 0;
    int EndSection = 0;
    /// The alternative picture.
    std::optional<int> Index;
};

}  // namespace Nimbra::Config::Structure
