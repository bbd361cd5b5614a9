#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Nimbra::Backends::Local {

/// Runs jobs in order on a thread of its own. It finishes them all before it ends, so no write is lost at exit.
class Worker {
public:
    Worker();
    ~Worker();

    void Add(std::function<void()> job);

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool isStopping = false;
    std::thread thread;
};

}  // namespace Nimbra::Backends::Local
