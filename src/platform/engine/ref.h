#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Nimbra::Platform {

[[noreturn]] void ThrowAbsent(const char* function);

/// A weak reference to a component: null once the component is destroyed. Keep these, never raw pointers.
/// `T` may be incomplete where a `Ref<T>` is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* component) : pointer(component) {
        if (component) alive = component->Lifetime();
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive.expired() ? nullptr : pointer; }
    operator T*() const { return Get(); }
    /// Throws when the component is gone; the engine logs that and goes on with the next hook.
    T* operator->() const {
        if (alive.expired()) ThrowAbsent(__PRETTY_FUNCTION__);
        return pointer;
    }
    T& operator*() const { return *operator->(); }

private:
    T* pointer = nullptr;
    std::weak_ptr<const void> alive;
};

}  // namespace Nimbra::Platform
