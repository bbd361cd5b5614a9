#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Nimbra::Control {

/// Picks the voice bundles of one route out of the voice tables.
class OriginalBundleArbiter {
public:
    /// Without a route, that of the current save state counts. Gives none for a route or type without a table.
    static std::optional<std::vector<std::string>> GetOriginalUpdates(const std::vector<std::string>& bundleKeys,
                                                                      const std::string& bundleType,
                                                                      const std::optional<std::string>& route = {});
};

}  // namespace Nimbra::Control
