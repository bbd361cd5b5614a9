#include "backends/local/web/event_journal.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace Nimbra::Backends::Local {

using namespace Platform;

void EventJournal::Add(const std::string& tag, const Http::Fields& fields) {
    constexpr int64_t kFullSize = 1 << 20;
    Json event{{"time", Clock::UtcNow().ToString()}, {"tag", tag}};
    for (const auto& [name, value] : fields) event.emplace(name, value);

    const std::lock_guard lock(mutex);
    if (Files::Size(file) > kFullSize) Files::Move(file, file.string() + ".old");
    // Something other than a file in its place, such as a FIFO, loses the line rather than holding up the service.
    if (const Files::Result added = Files::Append(file, JsonText(event) + "\n"); !added)
        Log::Warning("The remote log cannot be kept in {}: {}", file.string(), added.Message);
}

}  // namespace Nimbra::Backends::Local
