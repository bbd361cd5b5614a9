#pragma once

#include <string>
#include <vector>

namespace Nimbra::Special::Bundle {

/// The bundles of one special story.
struct UpdatePackage {
    std::string SpecialName;
    std::vector<std::string> Assets;

    bool IsValid() const { return !SpecialName.empty() && !Assets.empty(); }
};

}  // namespace Nimbra::Special::Bundle
