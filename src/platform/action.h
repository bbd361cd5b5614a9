#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace Nimbra::Platform {

/// A function to call later. Calling an empty one does nothing, and one may be replaced or destroyed while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_v<F&, Args...>) Callback(F body) {
        std::function<void(Args...)> wrapped(std::move(body));
        if (wrapped) function = std::make_shared<const std::function<void(Args...)>>(std::move(wrapped));
    }

    explicit operator bool() const { return function != nullptr; }
    bool operator==(std::nullptr_t) const { return function == nullptr; }

    void operator()(Args... args) const {
        if (const auto running = function) (*running)(std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<const std::function<void(Args...)>> function;
};

using Action = Callback<>;

}  // namespace Nimbra::Platform
