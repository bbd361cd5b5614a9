#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Nimbra::Platform {

/// Keeps a folder to one process at a time: an advisory lock on the folder itself, held while the object lives. The
/// system lets it go when the process ends, however it ends, so a kill never leaves a folder held. No program that the
/// process starts holds it: its descriptor is above the standard three and closed at an exec.
/// While it is held, a change below the folder's path is made only where the folder that it holds still stands: one
/// moved aside, with another put in its place, takes no more writes, and neither does the one put there.
class FolderLock {
public:
    /// Holds `folder`, creating it where it is missing. Nothing where another holder has it, and then nothing in the
    /// folder has been written, created or removed. Nothing too where the folder cannot be held at all, as one that
    /// cannot be opened for reading: then `why` gets the reason, which is otherwise left empty.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder, std::string* why = nullptr);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    FolderLock(int descriptor, std::filesystem::path folder) : descriptor(descriptor), folder(std::move(folder)) {}
    void LetGo();

    int descriptor = -1;
    std::filesystem::path folder;
};

}  // namespace Nimbra::Platform
