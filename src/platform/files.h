#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// File access that never throws.
namespace Nimbra::Platform::Files {

using Path = std::filesystem::path;

/// `Replaced`: the change was below a folder that the process holds, and another folder stands at its path now.
enum class Error {
    None,
    NotFound,
    AccessDenied,
    InvalidPath,
    PathTooLong,
    NotSupported,
    DiskFull,
    BadData,
    Replaced,
    Other
};

/// True on success.
struct Result {
    Error Kind = Error::None;
    std::string Message;

    explicit operator bool() const { return Kind == Error::None; }
};

enum class Access { Default, OwnerOnly };

/// Nothing for what is not a regular file, such as a FIFO or a folder.
std::optional<std::string> Read(const Path& file);
/// Whether a write reaches the disk before it returns, or only with a later Flush of the file and of its folder.
enum class Sync { Now, Later };

/// Writes a temporary file, flushes it to the disk and renames it, so the file is always whole. Creates its folders.
Result Write(const Path& file, std::string_view bytes, Access access = Access::Default, Sync sync = Sync::Now);
/// Adds to the end of a regular file, or creates it; fails for anything else, such as a FIFO. Not flushed to the disk,
/// and not asked of the write hook: this is for logs.
Result Append(const Path& file, std::string_view bytes);
/// Puts what was written to a file, or the names in a folder, on the disk.
Result Flush(const Path& fileOrFolder);
/// Both replace the target and create its folders.
Result Copy(const Path& from, const Path& to);
Result Move(const Path& from, const Path& to);
/// Gives the file `from` a second name `to` on the same file system, replacing `to` and creating its folder, without
/// copying a byte. The new name reaches the disk with the next flush of its folder, such as a Write into it. Only for
/// files that are never changed in place, as Write never does.
Result Link(const Path& from, const Path& to);
/// Puts the folder `from` in the place of `to`, with one rename exchange where the file system can, and deletes the old
/// one; where it cannot, or where `to` is missing, deletes `to` and renames `from`. With Sync::Later the step reaches
/// the disk only with a Flush of the folder that holds `to`; with Sync::Now that flush is done, either way, and its
/// failure fails the step, though `from` may already be in place.
Result ReplaceFolder(const Path& from, const Path& to, Sync sync = Sync::Now);
/// Deleting what is missing succeeds.
Result Delete(const Path& file);
/// Takes the folder out of sight in one rename, and only then deletes what it held: a deletion cut off leaves the
/// folder whole or gone, never a part of it, in whatever order the file system lists it. What a cut-off deletion leaves
/// is an unfinished name beside it, which DeleteUnfinished takes away.
Result DeleteFolder(const Path& folder);
Result CreateFolder(const Path& folder, Access access = Access::Default);

/// Whether a regular file is there.
bool Exists(const Path& file);
bool FolderExists(const Path& folder);
std::optional<int64_t> Size(const Path& file);

/// Deletes the unfinished writes and deletions that other processes, cut off, left in the folder. Those of this process
/// stay.
void DeleteUnfinished(const Path& folder);

/// Full paths, sorted; empty for a missing folder. Unfinished writes are left out.
std::vector<Path> List(const Path& folder);
std::vector<Path> ListRecursive(const Path& folder);
std::vector<Path> ListFolders(const Path& folder);

/// Whether a name from outside may become one part of a path: not empty, "." or "..", no separator, no NUL.
bool IsPlainPathPart(std::string_view name);
/// Whether every part of a "/"-separated path is plain.
bool IsPlainRelativePath(std::string_view path);

/// Asked before each Write, on the writing thread. Anything but Error::None fails that write.
using WriteHook = std::function<Error(const Path& file)>;
void SetWriteHook(WriteHook hook);
/// Asked before each Flush, and before the flush that a ReplaceFolder with Sync::Now ends with, on the flushing thread.
/// Anything but Error::None fails that flush. The flushes inside a Write with Sync::Now are not asked.
using FlushHook = std::function<Error(const Path& fileOrFolder)>;
void SetFlushHook(FlushHook hook);
/// Asked before each step of a DeleteFolder: the rename that takes the folder away, and the removal of each file and
/// folder that it held. Anything but Error::None fails the deletion there.
using RemoveHook = std::function<Error(const Path& path)>;
void SetRemoveHook(RemoveHook hook);

/// Keeps the changes below `folder` to the folder that is there now: once `inPlace` says that another folder, or none,
/// stands at that path, each Write, Link, Move, ReplaceFolder, deletion and new folder below it fails with
/// Error::Replaced and touches nothing. One folder at a time; an empty `inPlace` lets it go.
void KeepChangesTo(const Path& folder, std::function<bool()> inPlace);
/// Whether another folder, or none, stands now where the kept folder stood.
bool IsKeptFolderReplaced();

}  // namespace Nimbra::Platform::Files
