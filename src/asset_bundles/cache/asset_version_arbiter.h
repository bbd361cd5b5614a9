#pragma once

#include <string>

#include "platform/ordered_map.h"

namespace Nimbra::Storage::Cache {

/// The file that says which version of each bundle the device holds.
class AssetVersionArbiter {
public:
    /// Bundle key to "version;size".
    using Versions = Platform::OrderedMap<std::string, std::string>;

    static std::string Path();
    /// Empty for a missing or unreadable file.
    static Versions Load();
    static void Save(const Versions& data);
    /// Rewrites the layout of earlier app versions, which had no sizes.
    static Versions CorrectionPreviousVersion(const Platform::OrderedMap<std::string, int>& assets);
};

}  // namespace Nimbra::Storage::Cache
