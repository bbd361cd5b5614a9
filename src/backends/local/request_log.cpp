#include "backends/local/request_log.h"

namespace Nimbra::Backends::Local {

void RequestLog::Add(Entry entry) {
    constexpr size_t kKept = 2000;
    for (auto& [name, value] : entry.Fields) {
        if (name.ends_with("password") || name.ends_with("token") || name == "session_id") value = "(hidden)";
    }
    const std::lock_guard lock(mutex);
    entries.push_back(std::move(entry));
    if (entries.size() > kKept) entries.pop_front();
}

std::vector<RequestLog::Entry> RequestLog::Entries() {
    const std::lock_guard lock(mutex);
    return {entries.begin(), entries.end()};
}

void RequestLog::Clear() {
    const std::lock_guard lock(mutex);
    entries.clear();
}

}  // namespace Nimbra::Backends::Local
