#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace Nimbra::Platform::Zip {

/// An open archive. Cheap to copy; use it from one thread at a time.
class Archive {
public:
    /// Both give nothing for what is not a zip, or for one whose entries would unpack to more than 512 MB together.
    static std::optional<Archive> Open(const Files::Path& file);
    static std::optional<Archive> FromBytes(std::string bytes);

    /// In the archive's order.
    std::vector<std::string> Names() const;
    bool Contains(const std::string& name) const;
    /// False for a link, a folder or a missing entry.
    bool IsRegularFile(const std::string& name) const;
    /// The size that the archive's directory gives the entry, which reading it may not pass; nothing for a missing one.
    std::optional<uint64_t> Size(const std::string& name) const;
    /// Nothing for a missing or damaged entry.
    std::optional<std::string> Read(const std::string& name) const;

private:
    struct State;
    std::shared_ptr<State> state;
};

/// Name and bytes.
using Entries = std::vector<std::pair<std::string, std::string>>;

enum class Compression { Deflate, Store };

/// The bytes of an archive. The same entries always give the same bytes. Nothing when a name is repeated.
std::optional<std::string> Pack(const Entries& entries, Compression compression = Compression::Deflate);

/// Packs the files directly inside `folder`, but for those named in `leaveOut`.
Files::Result PackFolder(const Files::Path& folder, const Files::Path& zipFile,
                         const std::vector<std::string>& leaveOut = {});

/// Unpacks into `folder`, replacing files of the same name. An archive that is damaged, or holds anything but plain
/// top-level files, is refused as BadData before anything is written.
Files::Result Extract(const Files::Path& zipFile, const Files::Path& folder);

}  // namespace Nimbra::Platform::Zip
