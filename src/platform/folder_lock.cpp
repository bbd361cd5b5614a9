#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/files.h"

namespace Nimbra::Platform {

namespace {

/// The lowest descriptor that the lock may have: above standard input, output and error, which a process started
/// with one of them closed would hand to the next file it opens, and which a program it starts inherits.
constexpr int kLowestDescriptor = 3;

std::string Reason(const std::filesystem::path& folder) { return folder.string() + ": " + std::strerror(errno); }

}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder, std::string* why) {
    std::error_code ignored;
    // A folder that is missing is held by nobody; two first starts both make it, and one of them holds it.
    if (!std::filesystem::is_directory(folder, ignored)) std::filesystem::create_directories(folder, ignored);
    // The folder itself carries the lock, so that holding it adds no file to it.
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && descriptor < kLowestDescriptor) {
        const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, kLowestDescriptor);
        ::close(descriptor);
        descriptor = moved;
    }
    if (descriptor < 0) {
        if (why) *why = Reason(folder);
        return std::nullopt;
    }
    int locked = 0;
    do {
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    struct stat held {};
    if (locked == 0 && ::fstat(descriptor, &held) != 0) {
        if (why) *why = Reason(folder);
        locked = -1;
    } else if (locked != 0 && errno != EWOULDBLOCK) {
        if (why) *why = Reason(folder);
    }
    if (locked != 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    // The folder that stands at the path is the one held while it has the same device and number.
    Files::KeepChangesTo(folder, [folder, device = held.st_dev, number = held.st_ino] {
        struct stat there {};
        return ::stat(folder.c_str(), &there) == 0 && there.st_dev == device && there.st_ino == number;
    });
    return FolderLock(descriptor, folder);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), folder(std::move(other.folder)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        LetGo();
        descriptor = std::exchange(other.descriptor, -1);
        folder = std::move(other.folder);
    }
    return *this;
}

FolderLock::~FolderLock() { LetGo(); }

void FolderLock::LetGo() {
    if (descriptor < 0) return;
    Files::KeepChangesTo(folder, nullptr);
    ::close(std::exchange(descriptor, -1));
}

}  // namespace Nimbra::Platform
