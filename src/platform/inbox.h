#pragma once

#include <memory>

#include "platform/action.h"

namespace Nimbra::Platform {

/// How answers from other threads reach the main thread.
class Inbox {
public:
    /// Held while a request is in flight; the virtual clock stands still until every copy is gone.
    /// Post the answer before dropping it.
    class Work {
    public:
        Work();

    private:
        std::shared_ptr<void> token;
    };

    /// Runs `action` on the main thread at the start of a later frame, and wakes a game at rest for it. Any thread may
    /// call this.
    static void Post(Action action);
    /// Runs what has been posted so far. The engine does this every frame.
    static void Drain();
    /// Whether something waits to be drained.
    static bool HasPosted();
    /// Blocks until no work is in flight, or for `seconds` at the most. True when none is.
    static bool WaitForWork(double seconds);
    /// Waits and drains until nothing is left: for tests that run no frames.
    static void Settle();
    /// Forgets what has been posted.
    static void Clear();
};

}  // namespace Nimbra::Platform
