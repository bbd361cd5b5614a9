#include "backends/local/web/served_file.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/log.h"
#include "platform/text.h"

namespace Nimbra::Backends::Local {

namespace {

/// Without blocking, a FIFO in a file's place fails the check for a regular file at once instead of waiting for a
/// writer.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

int Retried(const std::function<int()>& open) {
    int descriptor = -1;
    do descriptor = open();
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

/// Opens `name` below the folder `root` in one call, which the kernel keeps beneath it.
int OpenBeneath(int root, const std::string& name) {
    open_how how{.flags = kReadFlags, .mode = 0, .resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS};
    return Retried([&] { return static_cast<int>(::syscall(SYS_openat2, root, name.c_str(), &how, sizeof how)); });
}

/// Opens `name` below `root` a folder at a time, for kernels without openat2 or sandboxes that refuse it. Every part
/// must be a plain name, and none may be a link, so the walk cannot leave the folder.
int OpenByWalk(int root, const std::string& name) {
    const std::vector<std::string> parts = Platform::Text::Split(name, '/');
    int folder = root;
    int descriptor = -1;
    for (size_t index = 0; index < parts.size(); ++index) {
        const std::string& part = parts[index];
        const bool isLast = index + 1 == parts.size();
        if (part.empty() || part == "." || part == "..") {
            descriptor = -1;
            errno = ENOENT;
        } else {
            const int flags = O_NOFOLLOW | (isLast ? kReadFlags : O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            descriptor = Retried([&] { return ::openat(folder, part.c_str(), flags); });
        }
        if (folder != root) ::close(folder);
        if (descriptor < 0 || isLast) break;
        folder = descriptor;
    }
    return descriptor;
}

enum class Way { Unknown, Beneath, Walk };
std::atomic<Way> lastWay = Way::Unknown;

/// Says which way the content is opened, the first time and whenever that changes.
void Note(Way way, int refusal = 0) {
    if (lastWay.exchange(way) == way) return;
    if (way == Way::Beneath) return Platform::Log::Info("The content is opened with openat2, beneath its folder");
    Platform::Log::Warning("openat2 is refused ({}), so the content is opened a folder at a time, with no links",
                           std::strerror(refusal));
}

/// Where openat2 is missing (before Linux 5.6) or refused (by a sandbox's seccomp filter), the walk takes its place.
int OpenBelow(int root, const std::string& name) {
    const int descriptor = OpenBeneath(root, name);
    if (descriptor >= 0) Note(Way::Beneath);
    if (descriptor >= 0 || (errno != ENOSYS && errno != EPERM)) return descriptor;
    Note(Way::Walk, errno);
    return OpenByWalk(root, name);
}

}  // namespace

std::shared_ptr<const ServedFile> ServedFile::Open(const std::filesystem::path& folder, const std::string& name) {
    const int root = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) return nullptr;
    const int descriptor = OpenBelow(root, name);
    ::close(root);
    struct stat facts {};
    if (descriptor < 0) return nullptr;
    if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    return std::shared_ptr<const ServedFile>(new ServedFile(descriptor, facts.st_size));
}

ServedFile::~ServedFile() { ::close(descriptor); }

std::string ServedFile::Read(int64_t offset, int64_t length) const {
    std::string bytes(static_cast<size_t>(std::clamp<int64_t>(length, 0, std::max<int64_t>(size - offset, 0))), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::pread(descriptor, bytes.data() + done, bytes.size() - done, offset + done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += static_cast<size_t>(count);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace Nimbra::Backends::Local
