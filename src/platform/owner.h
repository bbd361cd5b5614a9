#pragma once

#include <memory>
#include <utility>

namespace Nimbra::Platform {

/// Base of anything that hands out callbacks which use `this`.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }

    /// Wraps `body` so that it does nothing once this owner is gone.
    template <class F>
    auto Guard(F body) const {
        return
            [alive = Lifetime(), body = std::move(body)](
                auto&&... args) mutable -> decltype(void(std::declval<F&>()(std::forward<decltype(args)>(args)...))) {
                if (!alive.expired()) body(std::forward<decltype(args)>(args)...);
            };
    }

    /// Expires with this owner.
    std::weak_ptr<const void> Lifetime() const { return token; }

protected:
    ~Owner() = default;

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

}  // namespace Nimbra::Platform
