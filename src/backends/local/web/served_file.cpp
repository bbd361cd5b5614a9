#include "backends/local/web/served_file.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Nimbra::Backends::Local {

namespace {

/// Opens `name` below the folder `root`. Without blocking, a FIFO in a file's place fails the check for a regular
/// file at once instead of waiting for a writer.
int OpenBeneath(int root, const std::string& name) {
    open_how how{
        .flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC, .mode = 0, .resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS};
    int descriptor = -1;
    do descriptor = static_cast<int>(::syscall(SYS_openat2, root, name.c_str(), &how, sizeof how));
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

}  // namespace

std::shared_ptr<const ServedFile> ServedFile::Open(const std::filesystem::path& folder, const std::string& name) {
    const int root = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) return nullptr;
    const int descriptor = OpenBeneath(root, name);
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
