#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Nimbra::Backends::Local {

/// A regular file of the content, held open while its bytes are sent, so that they are read as they go and never
/// held whole.
class ServedFile {
public:
    /// Nothing unless `name` leads to a regular file inside `folder`, by no link that leaves it.
    static std::shared_ptr<const ServedFile> Open(const std::filesystem::path& folder, const std::string& name);
    ~ServedFile();
    ServedFile(const ServedFile&) = delete;
    ServedFile& operator=(const ServedFile&) = delete;

    int64_t Size() const { return size; }
    /// Up to `length` bytes from `offset`; fewer at the end, and none when the file cannot be read.
    std::string Read(int64_t offset, int64_t length) const;

private:
    ServedFile(int descriptor, int64_t size) : descriptor(descriptor), size(size) {}

    const int descriptor;
    const int64_t size;
};

}  // namespace Nimbra::Backends::Local
