#pragma once

#include <string>

#include "platform/ordered_map.h"

namespace Nimbra::Storage::Cache {

/// The file that counts how often each bundle was downloaded again.
class AssetDownloadCountArbiter {
public:
    using Counts = Platform::OrderedMap<std::string, int>;

    /// Empty for a missing or unreadable file.
    static Counts Load();
    static void Save(const Counts& data);
};

}  // namespace Nimbra::Storage::Cache
