/*
 * Checks the worker's promises on order, waiting and parallel runs through counters that its jobs
 * change. Each test makes its own worker and reads the results after Stop or Wait, since before
 * that jobs may still be running.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <vector>

#include "platform/worker.h"

namespace Nimbra::Platform {
namespace {

using namespace std::chrono_literals;

TEST(Worker, OneThreadRunsEveryJobInOrderAndStopRunsWhatIsQueued) {
    // No lock guards this vector: one thread runs the jobs, and it is read only after the worker
    // is gone.
    std::vector<int> ran;
    std::latch blocked(1);
    {
        Worker worker;
        // Holds the thread until the latch opens, so that the fifty jobs pile up behind it before
        // Stop is called.
        worker.Add([&] { blocked.wait(); });
        for (int job = 0; job < 50; ++job) {
            worker.Add([&, job] {
                ran.push_back(job);
                if (job == 49) worker.Add([&] { ran.push_back(50); });  // Added while it stops.
            });
        }
        blocked.count_down();
        worker.Stop();
        EXPECT_FALSE(worker.Add([&] { ran.push_back(-1); }));
    }
    ASSERT_EQ(ran.size(), 51);
    for (int job = 0; job <= 50; ++job) EXPECT_EQ(ran[job], job);
}

TEST(Worker, WaitReturnsOnceTheJobsHaveRun) {
    Worker worker;
    std::atomic<int> ran = 0;
    for (int round = 0; round < 3; ++round) {
        for (int job = 0; job < 10; ++job) {
            worker.Add([&] {
                std::this_thread::sleep_for(1ms);
                ++ran;
            });
        }
        worker.Wait();
        EXPECT_EQ(ran, (round + 1) * 10);
    }
    worker.Wait();  // With nothing queued.
}

TEST(Worker, RunsJobsSideBySideUpToItsBound) {
    constexpr int kMost = 3;
    Worker worker(kMost);
    std::mutex mutex;
    std::condition_variable changed;
    int now = 0, most = 0, met = 0;
    for (int job = 0; job < kMost * 4; ++job) {
        worker.Add([&, job] {
            std::unique_lock lock(mutex);
            most = std::max(most, ++now);
            changed.notify_all();
            // The first ones meet only if they run at once.
            if (job < kMost && changed.wait_for(lock, 2s, [&] { return most >= kMost; })) ++met;
            // Sleeping without the lock lets other jobs enter while this one still counts in now,
            // so a fourth at once would raise most above 3.
            lock.unlock();
            std::this_thread::sleep_for(1ms);
            lock.lock();
            --now;
        });
    }
    worker.Stop();
    EXPECT_EQ(met, kMost);
    EXPECT_EQ(most, kMost);
}

}  // namespace
}  // namespace Nimbra::Platform
