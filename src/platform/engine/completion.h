#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "platform/engine/routine.h"

namespace Nimbra::Platform {

/// A callback that a routine can wait for, safe to call after the routine has ended:
///
///     Completion<Reply> answered;
///     Send(request, answered);
///     const Reply reply = co_await answered;
template <class T = std::monostate>
class Completion {
public:
    void operator()(T value = {}) const { result->emplace(std::move(value)); }
    bool IsDone() const { return result->has_value(); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Handle waiting) const {
        waiting.promise().mayResume = [result = result] { return result->has_value(); };
    }
    T await_resume() const { return **result; }

private:
    std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
};

}  // namespace Nimbra::Platform
