#include "progress/storage/persistent/flusher.h"

#include <mutex>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/worker.h"

namespace Nimbra::Storage::Persistent {

namespace {

struct Pending {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> failures;
    /// Last, so that it ends, its flushes done, before what they use.
    Platform::Worker worker;
};

/// Made at the first commit that defers its flushes, and so ended before the statics that a flush uses.
Pending& TheQueue() {
    static Pending queue;
    return queue;
}

}  // namespace

void Flusher::Queue(const std::string& folder, std::vector<std::string> paths) {
    auto& queue = TheQueue();
    queue.worker.Add([&queue, folder, paths = std::move(paths)] {
        // A later commit may have put other files under these names; flushing them does no harm.
        for (const auto& path : paths) {
            const auto flushed = Platform::Files::Flush(path);
            if (flushed) continue;
            const std::string fault = flushed.Message + ", path = " + path;
            Platform::Log::Error("A save set waiting off the frame did not reach the disk: {}", fault);
            const std::lock_guard lock(queue.mutex);
            queue.failures.emplace_back(folder, fault);
            return;
        }
    });
}

void Flusher::Wait() { TheQueue().worker.Wait(); }

std::vector<std::pair<std::string, std::string>> Flusher::TakeFailures() {
    auto& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    return std::exchange(queue.failures, {});
}

}  // namespace Nimbra::Storage::Persistent
