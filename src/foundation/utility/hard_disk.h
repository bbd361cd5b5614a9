#pragma once

#include <cstdint>
#include <vector>

#include "platform/files.h"

namespace Nimbra::Utility {

/// Sizes are in megabytes. A folder that cannot be read lists as empty.
class HardDisk {
public:
    using Path = Platform::Files::Path;

    static std::vector<Path> GetSubdirectories(const Path& path) { return Platform::Files::ListFolders(path); }
    static std::vector<Path> GetFiles(const Path& path) { return Platform::Files::List(path); }
    static int GetFreeDeviceVolumeSize();

    /// An unknown free space (0 or less) counts as enough.
    template <typename Size>
    static bool HasDeviceFreeDiskSize(double comparisonSize, Size& freeSize) {
        freeSize = GetFreeDeviceVolumeSize();
        return freeSize <= 0 || freeSize >= comparisonSize;
    }
};

}  // namespace Nimbra::Utility
