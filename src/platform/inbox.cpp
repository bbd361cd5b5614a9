/*
 * Queues actions from any thread under one mutex and runs them on the thread that calls Drain. The
 * same mutex guards a count of Work tokens, and WaitForWork sleeps until that count is 0.
 */
#include "platform/inbox.h"

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/contain.h"
#include "platform/engine/application.h"

namespace Nimbra::Platform {
namespace {

constexpr double kSettleSeconds = 120;

std::mutex guard;
std::condition_variable workEnded;
std::vector<Action> posted;
int inFlight = 0;

std::vector<Action> TakePosted() {
    std::lock_guard lock(guard);
    // The whole queue is swapped out, so actions run without the lock and may post more, which
    // waits for the next Drain.
    return std::exchange(posted, {});
}

bool IsEmpty() {
    std::lock_guard lock(guard);
    return posted.empty();
}

void EndWork(void*) {
    std::lock_guard lock(guard);
    if (--inFlight == 0) workEnded.notify_all();
}

}  // namespace

// The pointer is null, yet the deleter still runs once, when the last copy goes, so all copies
// count as one.
Inbox::Work::Work() : token(nullptr, EndWork) {
    std::lock_guard lock(guard);
    ++inFlight;
}

void Inbox::Post(Action action) {
    {
        std::lock_guard lock(guard);
        posted.push_back(std::move(action));
    }
    Application::WantFrame();
}

bool Inbox::HasPosted() { return !IsEmpty(); }

void Inbox::Drain() {
    for (const auto& action : TakePosted()) Contain("a posted action", action);
}

bool Inbox::WaitForWork(double seconds) {
    std::unique_lock lock(guard);
    return workEnded.wait_for(lock, std::chrono::duration<double>(seconds), [] { return inFlight == 0; });
}

void Inbox::Settle() {
    while (WaitForWork(kSettleSeconds) && !IsEmpty()) Drain();
}

void Inbox::Clear() { TakePosted(); }

}  // namespace Nimbra::Platform
