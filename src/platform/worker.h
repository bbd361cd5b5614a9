#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Nimbra::Platform {

/// Runs jobs off the calling thread, on threads of its own that it starts as the jobs need them, up to `most`, and
/// keeps for the next jobs.
///
/// What it guarantees:
/// - Every job that Add takes runs once, and has run when Stop or the destructor returns: nothing queued is dropped,
///   so a write handed to it is done before the program goes on past its end.
/// - Jobs start in the order they were added. With one thread they also run one at a time in that order, so that each
///   sees the effects of the ones before.
/// - A job may add further jobs; Stop waits for those too.
/// - No thread is started before the first job, and none is left running after Stop.
///
/// What it asks of its users: a job does not throw (as on any thread, that ends the program); a job never calls Wait
/// or Stop of its own worker; Add after Stop is refused.
class Worker {
public:
    using Job = std::function<void()>;

    explicit Worker(std::size_t most = 1);
    /// Stops it.
    ~Worker();

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Queues the job. False, and the job dropped, once Stop has begun.
    bool Add(Job job);
    /// Returns once every job added so far, and those that they added, has run.
    void Wait();
    /// Runs what is queued, then ends the threads. Any thread may call it, more than once.
    void Stop();

private:
    void Work();

    const std::size_t most;
    std::mutex mutex;
    /// Told of a new job, and of the stop.
    std::condition_variable ready;
    /// Told whenever a job has run.
    std::condition_variable done;
    std::deque<Job> jobs;
    std::vector<std::thread> threads;
    std::size_t idle = 0;
    std::size_t running = 0;
    bool isStopping = false;
};

}  // namespace Nimbra::Platform
