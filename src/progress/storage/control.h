#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/nrbf/nrbf.h"
#include "progress/storage/error_code.h"

namespace Nimbra::Storage {

/// The one gateway to local files. Nothing here throws: writes return a code, reads return nothing, deletions stay
/// silent, and failures go to the remote event log.
class Control {
public:
    /// What a failure of the platform's file access means for the game.
    static ErrorCode CodeOf(Platform::Files::Error error);
    static ErrorCode Write(std::string_view bytes, const std::string& path,
                           Platform::Files::Sync sync = Platform::Files::Sync::Now);

    /// Writes one object graph: a text, a record, a list or a map (see platform/nrbf/nrbf.h).
    template <class T>
    static ErrorCode Save(const T& graph, const std::string& path) {
        return WriteLogged(Platform::Nrbf::Serialize(graph), path, "Nimbra.Storage.Control.Save, Serialize");
    }

    /// Nothing for a file that is missing, empty, damaged or of another type.
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        const auto bytes = ReadGraph(path);
        return bytes ? Parse<T>(*bytes, path) : std::nullopt;
    }
    /// The graph that bytes read from `path` give; nothing for empty or damaged bytes, or those of another type.
    template <class T>
    static std::optional<T> Parse(const std::string& bytes, const std::string& path) {
        if (bytes.empty()) return std::nullopt;
        auto loaded = Platform::Nrbf::Deserialize<T>(bytes);
        if (!loaded.Error.empty()) LogLoadFailure(loaded.Error, path);
        return std::move(loaded.Value);
    }

    static void Remove(const std::string& path);
    static void RemoveDirectory(const std::string& path);
    /// A path whose last part holds a '.' names a file, and its folder is made.
    static void CreateDirectory(const std::string& path);

    /// Zips the folder's files, but for those named in `leaveOut`, into the folder's path plus ".zip", and returns
    /// that path.
    static std::optional<std::string> Compress(const std::string& folder,
                                               const std::vector<std::string>& leaveOut = {});
    /// Extracts the stem plus ".zip". `removeArchive` also holds after a failure.
    static ErrorCode Decompress(const std::string& archiveStem, const std::string& targetFolder, bool removeArchive);

private:
    static ErrorCode WriteLogged(std::string_view bytes, const std::string& path, const char* operation,
                                 Platform::Files::Sync sync = Platform::Files::Sync::Now);
    static std::optional<std::string> ReadGraph(const std::string& path);
    static void LogLoadFailure(const std::string& message, const std::string& path);
};

}  // namespace Nimbra::Storage
