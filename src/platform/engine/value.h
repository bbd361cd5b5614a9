/*
 * Carries one value of a fixed set of kinds between C++ and QML. All numbers are held as double,
 * and reading never converts between kinds: a Value made from 1 gives false from AsBool and an
 * empty text from AsText.
 */
#pragma once

#include <string>
#include <variant>

#include "platform/engine/color.h"
#include "platform/engine/sprite.h"

namespace Nimbra::Platform {

/// What passes between C++ and QML: a property's value, or an argument. Read as another kind, it gives that kind's
/// neutral value.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, double, std::string, Color, Sprite>;

    Value() = default;
    Value(bool value) : held(value) {}
    template <class N>
    requires std::is_arithmetic_v<N> Value(N value) : held(static_cast<double>(value)) {}
    // Without this overload a string literal would turn into true, since C++ prefers pointer to
    // bool over a conversion to a string class.
    Value(const char* value) : held(std::string(value)) {}
    Value(std::string_view value) : held(std::string(value)) {}
    Value(std::string value) : held(std::move(value)) {}
    Value(Color value) : held(value) {}
    Value(Sprite value) : held(std::move(value)) {}

    bool IsSet() const { return held.index() != 0; }
    bool AsBool() const { return As<bool>(); }
    // Cuts off the fraction: 2.9 gives 2 and -2.9 gives -2.
    int AsInt() const { return static_cast<int>(As<double>()); }
    float AsFloat() const { return static_cast<float>(As<double>()); }
    std::string AsText() const { return As<std::string>(); }
    Color AsColor() const { return As<Color>(); }
    Sprite AsSprite() const { return As<Sprite>(); }
    const Variant& Held() const { return held; }

private:
    template <class T>
    T As() const {
        const T* value = std::get_if<T>(&held);
        return value ? *value : T{};
    }

    Variant held;
};

}  // namespace Nimbra::Platform
