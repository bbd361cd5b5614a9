#include "platform/worker.h"

#include <algorithm>

namespace Nimbra::Platform {

namespace {

/// The worker whose job this thread runs.
thread_local const Worker* working = nullptr;

}  // namespace

Worker::Worker(std::size_t most) : most(std::max<std::size_t>(most, 1)) {}

Worker::~Worker() { Stop(); }

bool Worker::Add(Job job) {
    const std::lock_guard lock(mutex);
    // Once stopping, only a job of this worker may add one, and the threads still running take it.
    if (isStopping && working != this) return false;
    jobs.push_back(std::move(job));
    if (!isStopping && idle < jobs.size() && threads.size() < most) threads.emplace_back([this] { Work(); });
    ready.notify_one();
    return true;
}

void Worker::Wait() {
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return jobs.empty() && running == 0; });
}

void Worker::Stop() {
    std::vector<std::thread> ending;
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
        ending.swap(threads);
    }
    ready.notify_all();
    for (std::thread& thread : ending) thread.join();
}

void Worker::Work() {
    working = this;
    std::unique_lock lock(mutex);
    for (;;) {
        ++idle;
        ready.wait(lock, [this] { return isStopping || !jobs.empty(); });
        --idle;
        if (jobs.empty()) return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        ++running;
        lock.unlock();
        job();
        job = nullptr;  // What the job holds goes before the worker is seen idle.
        lock.lock();
        --running;
        done.notify_all();
    }
}

}  // namespace Nimbra::Platform
