#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Nimbra::Platform {

/// A step-wise routine: a coroutine that does nothing until a component starts it or another routine awaits it.
/// It takes its arguments by value and is never a capturing lambda. Copies name the same routine.
///
///     co_await NextFrame();   co_await Seconds(1.5f);   co_await Until([&] { return done; });   co_await Other(3);
///
/// An exception travels to the routine that awaits this one. A routine can be stopped at any wait, which ends its
/// locals: a callback must not refer to them. `Completion` is for that.
class Routine {
public:
    struct State;

    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        /// Asked once a frame while the routine waits.
        std::function<bool()> mayResume;
        /// For a wait on the frame clock alone, the frame on which it ends; 0 for a wait that must be asked every
        /// frame.
        int64_t dueFrame = 0;
        /// The routine this one waits for, which tells when it may end.
        std::shared_ptr<State> awaited;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;

    explicit operator bool() const { return state != nullptr; }
    /// Ended, stopped or absent.
    bool IsDone() const;
    /// A routine may stop itself; it then ends at its next wait.
    void Stop() const;
    /// Starts the routine, or resumes it when its wait is over. Throws what the routine throws.
    void Step() const;
    /// The first frame on which `Step` may find something to do: the next one, unless the routine waits on the frame
    /// clock alone.
    int64_t DueFrame() const;

    /// Awaiting runs a new routine as a part of this one, and waits for one that has been started elsewhere.
    bool await_ready();
    void await_suspend(Handle waiting);
    void await_resume();

private:
    std::shared_ptr<State> state;
    bool runsInside = false;
};

/// Waits until the condition holds; not at all when it holds already.
class Until {
public:
    explicit Until(std::function<bool()> condition, int64_t dueFrame = 0)
        : condition(std::move(condition)), dueFrame(dueFrame) {}

    bool await_ready() { return condition(); }
    void await_suspend(Routine::Handle waiting) {
        waiting.promise().mayResume = std::move(condition);
        waiting.promise().dueFrame = dueFrame;
    }
    void await_resume() {}

private:
    std::function<bool()> condition;
    /// When the condition is only the frame clock's: the frame from which it holds.
    int64_t dueFrame;
};

Until While(std::function<bool()> condition);
/// Waits until the condition holds, asking it only on frames that run for another reason: for a condition that only
/// an event changes (input, focus, posted work), so that the window may rest meanwhile.
Until UntilEvent(std::function<bool()> condition);
Until NextFrame();
/// On the frame clock; at least one frame.
Until Seconds(float seconds);
/// Runs new routines side by side, as a part of the routine that awaits this one, which goes on in the frame in which
/// the last of them ends. They all start at once.
Routine Together(std::vector<Routine> routines);

}  // namespace Nimbra::Platform
