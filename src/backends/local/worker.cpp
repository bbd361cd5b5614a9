/*
 * One mutex guards both the queue and the stop flag, and the thread sleeps on the condition
 * variable until one of them gives it a reason to wake.
 */
#include "backends/local/worker.h"

namespace Nimbra::Backends::Local {

Worker::Worker() : thread([this] { Run(); }) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    changed.notify_one();
    thread.join();
}

void Worker::Add(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_one();
}

void Worker::Run() {
    for (;;) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return isStopping || !jobs.empty(); });
        // Empty here means stopping; jobs still queued at that point run first.
        if (jobs.empty()) return;
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked before the job runs, so that it may itself call Add.
        lock.unlock();
        job();
    }
}

}  // namespace Nimbra::Backends::Local
