/*
 * Runs coroutines one wait at a time: a wait leaves a test in the promise, and Step resumes the
 * routine once that test passes. Copies of a Routine share one State, which owns the coroutine
 * frame and destroys it when the routine ends, fails or is stopped. A nested routine is advanced
 * by the test of the one that awaits it, so stepping the outermost drives the whole chain.
 */
#include "platform/engine/routine.h"

#include <algorithm>
#include <limits>

#include "platform/engine/frame.h"

namespace Nimbra::Platform {

struct Routine::State {
    explicit State(Handle handle) : handle(handle) {}
    ~State() { End(); }

    void End() {
        // The handle is cleared first, so that a local's destructor that asks about this routine
        // finds it ended and does not destroy it twice.
        if (handle) std::exchange(handle, nullptr).destroy();
    }

    /// Null once the routine has ended.
    Handle handle;
    std::exception_ptr failure;
    bool started = false, running = false, stopped = false;
};

namespace {

/// Runs the routine up to its next wait, and leaves a failure in its state.
void Advance(std::shared_ptr<Routine::State> state) {
    // A routine that steps itself while running returns here, as only a suspended coroutine may be
    // resumed.
    if (!state || !state->handle || state->running) return;
    auto& promise = state->handle.promise();
    state->started = state->running = true;
    try {
        // The test may itself stop the routine, so `stopped` is read after it.
        if ((!promise.mayResume || promise.mayResume()) && !state->stopped) {
            // The old wait is cleared before resuming, because the routine sets up its next one
            // during resume().
            promise.mayResume = nullptr;
            promise.dueFrame = 0;
            promise.awaited = nullptr;
            state->handle.resume();
        }
    } catch (...) {
        promise.failure = std::current_exception();
    }
    state->running = false;
    // Copied out before End() destroys the promise that holds it.
    state->failure = promise.failure;
    if (state->stopped || state->failure || state->handle.done()) state->End();
}

void RethrowFailure(Routine::State* state) {
    if (state && state->failure) std::rethrow_exception(std::exchange(state->failure, nullptr));
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.state = std::make_shared<State>(Handle::from_promise(*this));
    return routine;
}

bool Routine::IsDone() const { return !state || !state->handle || state->stopped; }

void Routine::Stop() const {
    // This copy keeps the state alive if ending the routine destroys the object that `this`
    // belongs to.
    const auto stopping = state;
    if (!stopping) return;
    stopping->stopped = true;
    // A running frame cannot be destroyed; Advance ends it at its next wait.
    if (!stopping->running) stopping->End();
}

void Routine::Step() const {
    const auto stepping = state;
    Advance(stepping);
    RethrowFailure(stepping.get());
}

bool Routine::await_ready() {
    runsInside = state && !state->started;
    // A new routine runs to its first wait at once, so one that never waits costs no frame.
    if (runsInside) Advance(state);
    return IsDone();
}

int64_t Routine::DueFrame() const {
    const int64_t next = Frame::Count() + 1;
    if (!state || !state->handle || !state->started) return next;
    const auto& promise = state->handle.promise();
    // Follows the chain inwards: the innermost wait decides when the outer routine is due.
    if (promise.mayResume && promise.awaited) {
        Routine awaited;
        awaited.state = promise.awaited;
        return awaited.DueFrame();
    }
    return promise.mayResume && promise.dueFrame > 0 ? std::max(promise.dueFrame, next) : next;
}

void Routine::await_suspend(Handle waiting) {
    waiting.promise().dueFrame = 0;
    waiting.promise().awaited = state;
    waiting.promise().mayResume = [awaited = *this] {
        if (awaited.runsInside) Advance(awaited.state);
        return awaited.IsDone();
    };
}

void Routine::await_resume() {
    // The failure of a routine started elsewhere goes to whoever steps it, not to this one.
    if (runsInside) RethrowFailure(state.get());
}

Until While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Until UntilEvent(std::function<bool()> condition) {
    return Until(std::move(condition), std::numeric_limits<int64_t>::max());
}

Until NextFrame() { return Seconds(0); }

Routine Together(std::vector<Routine> routines) {
    // How many have not ended, and the first frame on which one of them may go on.
    const auto plan = [&routines] {
        // With nothing left, the frame stays at the maximum, which means never due.
        std::pair<size_t, int64_t> left{0, std::numeric_limits<int64_t>::max()};
        for (const Routine& routine : routines) {
            if (routine.IsDone()) continue;
            ++left.first;
            left.second = std::min(left.second, routine.DueFrame());
        }
        return left;
    };
    for (const Routine& routine : routines) routine.Step();
    for (auto left = plan(); left.first > 0; left = plan()) {
        // Waits until one of them has gone on to another wait or ended, stepping them whenever this is asked.
        co_await Until(
            [&routines, &plan, left] {
                for (const Routine& routine : routines) routine.Step();
                return plan() != left;
            },
            left.second);
    }
}

Until Seconds(float seconds) {
    // The allowance keeps 0.1f, which is a little over a tenth, at six frames.
    const double frames = std::ceil(static_cast<double>(seconds) * Frame::kPerSecond - 1e-3);
    // On frame 100, Seconds(0.1f) is due on frame 106, and Seconds(0) on 101.
    const double due = static_cast<double>(Frame::Count()) + std::max(1.0, frames);
    return Until([due] { return static_cast<double>(Frame::Count()) >= due; }, static_cast<int64_t>(due));
}

}  // namespace Nimbra::Platform
