#pragma once

#include <string>
#include <type_traits>
#include <utility>

namespace Nimbra::Platform::Nrbf {
class Fields;
}

namespace Nimbra::Cloud::Save {

/// A text or a collection that stored data may also leave unset. It is used like the plain type, and an unset one
/// reads as empty. Assigning to it or filling it sets it.
template <class T>
class Nullable : public T {
public:
    Nullable() = default;
    Nullable(T value) : T(std::move(value)), assigned(true) {}
    Nullable(const char* value) requires std::is_same_v<T, std::string> : T(value), assigned(true) {}

    bool IsSet() const { return assigned || !this->empty(); }
    void Unset() { *this = Nullable(); }

    /// Turns an unset value into an empty one.
    T& Ensure() {
        assigned = true;
        return *this;
    }

private:
    bool assigned = false;
};

using NullableText = Nullable<std::string>;

}  // namespace Nimbra::Cloud::Save
