#pragma once

#include <filesystem>

namespace Nimbra::Drive {

/// A temporary folder that is deleted with this object.
class ScratchFolder {
public:
    /// Takes over `existing`, or makes a new folder.
    explicit ScratchFolder(std::filesystem::path existing = {});
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Nimbra::Drive
