#include "backends/local/web/event_journal.h"

#include <fstream>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/json.h"

namespace Nimbra::Backends::Local {

using namespace Platform;

void EventJournal::Add(const std::string& tag, const Http::Fields& fields) {
    constexpr int64_t kFullSize = 1 << 20;
    Json event{{"time", Clock::UtcNow().ToString()}, {"tag", tag}};
    for (const auto& [name, value] : fields) event.emplace(name, value);

    const std::lock_guard lock(mutex);
    if (Files::Size(file) > kFullSize) Files::Move(file, file.string() + ".old");
    std::ofstream(file, std::ios::app) << JsonText(event) + "\n";
}

}  // namespace Nimbra::Backends::Local
