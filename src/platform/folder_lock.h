#pragma once

#include <filesystem>
#include <optional>

namespace Nimbra::Platform {

/// Keeps a folder to one process at a time: an advisory lock on the folder itself, held while the object lives. The
/// system lets it go when the process ends, however it ends, so a kill never leaves a folder held. A program that the
/// process runs in its place does not inherit it.
class FolderLock {
public:
    /// Holds `folder`, creating it where it is missing. Nothing where another holder has it, and then nothing in the
    /// folder has been written, created or removed. A folder that cannot be opened is held by nobody: the lock then
    /// holds nothing, and what the folder refuses shows where it is written.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor(descriptor) {}

    int descriptor = -1;
};

}  // namespace Nimbra::Platform
