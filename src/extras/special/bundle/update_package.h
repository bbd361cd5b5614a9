#pragma once

#include <string>
#include <vector>

namespace Nimbra::Special::Bundle {

/// The bundles of one special story. A valid package may list none.
struct UpdatePackage {
    std::string SpecialName;
    std::vector<std::string> Assets;

    bool IsValid() const { return !SpecialName.empty(); }
};

}  // namespace Nimbra::Special::Bundle
