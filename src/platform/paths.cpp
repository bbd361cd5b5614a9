/*
 * Works out the content and data folders from the program's own link and the environment.
 */
#include "platform/paths.h"

#include <cstdlib>

namespace Nimbra::Platform::Paths {

const std::filesystem::path& Share() {
    // Resolved once: /opt/bin/game gives /opt/share/nimbra. A failed read throws.
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "nimbra";
    return folder;
}

std::filesystem::path DefaultData() {
    // An empty or relative XDG_DATA_HOME is passed over.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "nimbra";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "nimbra";
}

}  // namespace Nimbra::Platform::Paths
