/*
 * Reads, writes, moves and deletes files through POSIX calls and std::filesystem, and turns error
 * codes into a Result. Write, Link, Move, ReplaceFolder, Delete, DeleteFolder and CreateFolder
 * first pass Refusal, which compares the path with the kept folder; some steps then ask a hook.
 * New content, and a folder to be deleted, take an unfinished name in the same folder, and a
 * rename makes the change visible. The hooks and the kept folder are process-wide, guarded by one
 * mutex and copied out before they are called.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>

#include "platform/text.h"

namespace Nimbra::Platform::Files {
namespace {

namespace fs = std::filesystem;

// Write and DeleteFolder give names this ending, Collect hides them and DeleteUnfinished looks for
// them, so all of them must agree on it.
constexpr std::string_view kUnfinished = ".unfinished";

std::mutex hookMutex;
WriteHook writeHook;
FlushHook flushHook;
RemoveHook removeHook;

/// The folder whose changes are kept to the one at its path, absolute; what tells whether it still stands there.
Path keptFolder;
std::function<bool()> keptInPlace;

/// Numbers the unfinished names that this process gives.
std::atomic<int> unfinishedNames = 0;

// Owns one open descriptor and closes it at the end of its scope. A failed open leaves its reason
// in errno, which callers read before they make another system call.
class Descriptor {
public:
    Descriptor(const Path& path, int flags, mode_t mode = 0) : number(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }

    const int number;
};

Error KindOf(int code) {
    switch (code) {
        case 0:
            return Error::None;
        case ENOENT:
        case ENOTDIR:
            return Error::NotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return Error::AccessDenied;
        case EINVAL:
        case EILSEQ:
            return Error::InvalidPath;
        case ENAMETOOLONG:
            return Error::PathTooLong;
        case ENOTSUP:
            return Error::NotSupported;
        case ENOSPC:
        case EDQUOT:
            return Error::DiskFull;
        default:
            return Error::Other;
    }
}

Result ResultOf(std::error_code code) { return {KindOf(code.value()), code ? code.message() : ""}; }
Result ResultOf(int code) { return ResultOf(std::error_code(code, std::generic_category())); }

template <class Hook>
Error AskHook(const Hook& set, const Path& file) {
    // The hook is copied under the lock and called without it, so a hook may set hooks or change
    // files itself without a deadlock.
    std::unique_lock lock(hookMutex);
    const Hook hook = set;
    lock.unlock();
    return hook ? hook(file) : Error::None;
}

Path Absolute(const Path& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

std::pair<Path, std::function<bool()>> KeptFolder() {
    const std::lock_guard lock(hookMutex);
    return {keptFolder, keptInPlace};
}

/// Refuses a change at `path` below the kept folder while another folder, or none, stands in its place.
Result Refusal(const Path& path) {
    const auto [folder, inPlace] = KeptFolder();
    if (!inPlace) return {};
    const Path absolute = Absolute(path);
    // Compares whole parts, not characters: with /data/save kept, /data/save/a runs through every
    // part of the folder and is below it, while /data/saves differs at the third part and is not.
    // The folder itself counts as below.
    const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), absolute.begin(), absolute.end());
    // A trailing separator gives an empty last part.
    const bool below = inFolder == folder.end() || (std::next(inFolder) == folder.end() && inFolder->empty());
    if (!below || inPlace()) return {};
    return {Error::Replaced, "Another folder stands in the place of " + folder.string()};
}

Path UnfinishedNameIn(const Path& folder) {
    // Process 812 gives .812-1.unfinished, then .812-2.unfinished. The atomic count keeps threads
    // apart and the process number keeps processes apart. Staying in the same folder lets the
    // later rename work within one file system.
    return folder / Text::Format(".{0}-{1}{2}", ::getpid(), ++unfinishedNames, kUnfinished);
}

/// Removes a file, or a folder with all that it holds, asking the hook before each.
Result RemoveAll(const Path& path) {
    std::error_code code;
    // This does not follow a link, so a link to a folder is removed itself and what it points to
    // stays.
    const fs::file_status status = fs::symlink_status(path, code);
    if (code) return ResultOf(code == std::errc::no_such_file_or_directory ? std::error_code() : code);
    if (status.type() == fs::file_type::directory) {
        // The names are gathered first, because removing entries during the walk leaves it
        // unspecified which ones still come up. They go before the folder, which can only be
        // removed once it is empty.
        std::vector<Path> entries;
        for (fs::directory_iterator entry(path, code); !code && entry != fs::directory_iterator();
             entry.increment(code))
            entries.push_back(entry->path());
        if (code) return ResultOf(code);
        for (const auto& entry : entries) {
            if (Result removed = RemoveAll(entry); !removed) return removed;
        }
    }
    if (const Error refused = AskHook(removeHook, path); refused != Error::None)
        return {refused, "The removal was refused"};
    fs::remove(path, code);
    return ResultOf(code);
}

Result WriteWhole(const Descriptor& target, std::string_view bytes) {
    // One write may take less than it is offered: of 10 bytes it may take 4, and the next turn
    // offers the other 6. An interrupted write returns -1, which counts as 0 bytes, and is tried
    // again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(target.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return ResultOf(errno);
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return {};
}

Result WriteAndFlush(const Path& file, std::string_view bytes, Access access, Sync sync) {
    const Descriptor target(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, access == Access::OwnerOnly ? 0600 : 0666);
    if (!target.IsOpen()) return ResultOf(errno);
    if (Result written = WriteWhole(target, bytes); !written) return written;
    return ResultOf(sync == Sync::Later || ::fsync(target.number) == 0 ? 0 : errno);
}

Path FolderOf(const Path& file) { return file.has_parent_path() ? file.parent_path() : Path("."); }

template <typename Iterator>
std::vector<Path> Collect(const Path& folder, fs::file_type type) {
    std::vector<Path> paths;
    std::error_code code;
    // An error of the walk ends it, and what was found so far is returned. An error of a single
    // entry goes to `ignored`, so only that entry is left out.
    for (Iterator entry(folder, code); !code && entry != Iterator(); entry.increment(code)) {
        std::error_code ignored;
        if (entry->status(ignored).type() == type && !entry->path().native().ends_with(kUnfinished)) {
            paths.push_back(entry->path());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

std::optional<std::string> Read(const Path& file) {
    // Opening a FIFO in a file's place would wait for a writer; without blocking, it fails the check below at once.
    const Descriptor source(file, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    // The check is made on the open descriptor, not on the path, so the file checked is the file
    // read.
    if (!source.IsOpen() || ::fstat(source.number, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes;
    bytes.reserve(status.st_size);
    for (char block[1 << 16];;) {
        const ssize_t count = ::read(source.number, block, sizeof block);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        bytes.append(block, std::max<ssize_t>(count, 0));
    }
}

Result Write(const Path& file, std::string_view bytes, Access access, Sync sync) {
    // A NUL would end the name early in c_str(), and the system calls would then act on a
    // different path.
    if (Text::IsBlank(file.native()) || file.native().find('\0') != std::string::npos) return ResultOf(EINVAL);
    if (Result refused = Refusal(file); !refused) return refused;
    if (const Error refused = AskHook(writeHook, file); refused != Error::None)
        return {refused, "The write was refused"};
    const Path folder = FolderOf(file);
    if (Result created = CreateFolder(folder); !created) return created;

    const Path temporary = UnfinishedNameIn(folder);
    Result result = WriteAndFlush(temporary, bytes, access, sync);
    // Replaces the old file in one step, and only once the bytes are written and, with Sync::Now,
    // flushed. Renaming before the flush could let a crash leave the new name on incomplete
    // content.
    if (result && ::rename(temporary.c_str(), file.c_str()) != 0) result = ResultOf(errno);
    // A failure of the write or of the rename takes the temporary file away. After a success with
    // Sync::Now the folder is flushed too, because the new name is an entry of the folder, not
    // part of the file's own data.
    if (!result) {
        ::unlink(temporary.c_str());
    } else if (const Descriptor entries(folder, O_RDONLY | O_DIRECTORY); sync == Sync::Now && entries.IsOpen()) {
        ::fsync(entries.number);
    }
    return result;
}

Result Append(const Path& file, std::string_view bytes) {
    // Without blocking, opening a FIFO that nobody reads fails at once, and one that somebody reads fails the check.
    const Descriptor target(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0666);
    struct stat status {};
    if (!target.IsOpen()) return ResultOf(errno);
    if (::fstat(target.number, &status) != 0 || !S_ISREG(status.st_mode)) return ResultOf(EINVAL);
    return WriteWhole(target, bytes);
}

Result Flush(const Path& fileOrFolder) {
    if (const Error refused = AskHook(flushHook, fileOrFolder); refused != Error::None)
        return {refused, "The flush was refused"};
    // Read access is enough for fsync here, and a folder cannot be opened for writing.
    const Descriptor target(fileOrFolder, O_RDONLY | O_NONBLOCK);
    if (!target.IsOpen()) return ResultOf(errno);
    return ResultOf(::fsync(target.number) == 0 ? 0 : errno);
}

Result Copy(const Path& from, const Path& to) {
    const std::optional<std::string> bytes = Read(from);
    // The copy goes through memory and Write, so the write hook is asked, and the new file gets
    // default permissions, not those of `from`. A regular file that cannot be read gives Other; a
    // missing one, or a folder, gives NotFound.
    return bytes ? Write(to, *bytes) : ResultOf(Exists(from) ? EIO : ENOENT);
}

Result Move(const Path& from, const Path& to) {
    if (Result refused = Refusal(from); !refused) return refused;
    if (Result refused = Refusal(to); !refused) return refused;
    if (Result created = CreateFolder(FolderOf(to)); !created) return created;
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    // EXDEV means that the paths lie on different file systems, which rename cannot cross. The
    // source is deleted only after the copy has succeeded, so a failed copy leaves it in place.
    if (errno != EXDEV) return ResultOf(errno);
    const Result copied = Copy(from, to);
    return copied ? Delete(from) : copied;
}

Result Link(const Path& from, const Path& to) {
    if (Result refused = Refusal(to); !refused) return refused;
    if (Result created = CreateFolder(FolderOf(to)); !created) return created;
    if (::unlink(to.c_str()) != 0 && errno != ENOENT) return ResultOf(errno);
    return ResultOf(::link(from.c_str(), to.c_str()) == 0 ? 0 : errno);
}

Result ReplaceFolder(const Path& from, const Path& to, Sync sync) {
    if (Result refused = Refusal(to); !refused) return refused;
    const bool exchanged = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
    if (!exchanged) {
        // Checked before `to` is deleted: otherwise a missing `from` would cost the old folder and
        // put nothing in its place.
        if (!FolderExists(from)) return ResultOf(ENOENT);
        if (Result deleted = DeleteFolder(to); !deleted) return deleted;
        if (Result moved = Move(from, to); !moved) return moved;
    }
    // The rename is on the disk only once the folder that holds both names is flushed.
    Result flushed = sync == Sync::Now ? Flush(FolderOf(to)) : Result{};
    // After the exchange `from` names the old folder. How its deletion ends does not change the
    // result, as the new folder already stands at `to`.
    if (exchanged) DeleteFolder(from);
    return flushed;
}

Result Delete(const Path& file) {
    if (Result refused = Refusal(file); !refused) return refused;
    return ResultOf(::unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : errno);
}

Result DeleteFolder(const Path& folder) {
    if (Result refused = Refusal(folder); !refused) return refused;
    // "x/a/" has no filename, so its parent path "x/a" is taken. Otherwise the unfinished name
    // would lie inside the folder itself, and the rename would fail.
    const Path named = folder.has_filename() ? folder : folder.parent_path();
    std::error_code missing;
    if (!fs::exists(fs::symlink_status(named, missing))) return {};
    // Asked here for the rename, then by RemoveAll under the new name: deleting x/a, which holds
    // one file f, asks for x/a, x/.812-1.unfinished/f and x/.812-1.unfinished.
    if (const Error refused = AskHook(removeHook, named); refused != Error::None)
        return {refused, "The removal was refused"};
    const Path away = UnfinishedNameIn(FolderOf(named));
    if (::rename(named.c_str(), away.c_str()) == 0) return RemoveAll(away);
    if (errno == ENOENT) return {};
    // A folder that cannot be renamed, such as a mount point, is deleted where it stands.
    return RemoveAll(named);
}

Result CreateFolder(const Path& folder, Access access) {
    if (Result refused = Refusal(folder); !refused) return refused;
    std::error_code code;
    // create_directories returns true only when it made the folder, so one that was already there
    // keeps its permissions.
    if (fs::create_directories(folder, code) && access == Access::OwnerOnly)
        fs::permissions(folder, fs::perms::owner_all, code);
    return ResultOf(code);
}

bool Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool FolderExists(const Path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::optional<int64_t> Size(const Path& file) {
    std::error_code code;
    const auto size = fs::file_size(file, code);
    if (code) return std::nullopt;
    return static_cast<int64_t>(size);
}

void DeleteUnfinished(const Path& folder) {
    // The dash ends the number: without it, process 81 would take .812-1.unfinished for its own. A
    // name tells which process gave it, not whether that process still runs, so call this only
    // where no other one is at work.
    const std::string ours = Text::Format(".{0}-", ::getpid());
    std::error_code code;
    for (fs::directory_iterator entry(folder, code); !code && entry != fs::directory_iterator();
         entry.increment(code)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        // A folder too: one that a deletion cut off had taken away.
        if (name.starts_with(".") && name.ends_with(kUnfinished) && !name.starts_with(ours))
            fs::remove_all(entry->path(), ignored);
    }
}

std::vector<Path> List(const Path& folder) { return Collect<fs::directory_iterator>(folder, fs::file_type::regular); }

std::vector<Path> ListRecursive(const Path& folder) {
    return Collect<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

std::vector<Path> ListFolders(const Path& folder) {
    return Collect<fs::directory_iterator>(folder, fs::file_type::directory);
}

bool IsPlainPathPart(std::string_view name) {
    // The length is given because a string_view made from the literal alone would stop before the
    // NUL and leave it out.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

bool IsPlainRelativePath(std::string_view path) { return std::ranges::all_of(Text::Split(path, '/'), IsPlainPathPart); }

void SetWriteHook(WriteHook hook) {
    const std::lock_guard lock(hookMutex);
    writeHook = std::move(hook);
}

void SetFlushHook(FlushHook hook) {
    const std::lock_guard lock(hookMutex);
    flushHook = std::move(hook);
}

void SetRemoveHook(RemoveHook hook) {
    const std::lock_guard lock(hookMutex);
    removeHook = std::move(hook);
}

bool IsKeptFolderReplaced() {
    const auto [folder, inPlace] = KeptFolder();
    return inPlace && !inPlace();
}

void KeepChangesTo(const Path& folder, std::function<bool()> inPlace) {
    const Path absolute = Absolute(folder);
    const std::lock_guard lock(hookMutex);
    // Must come before the move below, after which `inPlace` no longer tells whether a test was
    // given.
    keptFolder = inPlace ? absolute : Path();
    keptInPlace = std::move(inPlace);
}

}  // namespace Nimbra::Platform::Files
