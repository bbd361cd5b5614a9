#pragma once

#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// A field that names another component by its item: `Link<LogWindow> logWindow{this, "logWindow"};`.
/// `T` may be incomplete where the field is declared.
template <class T>
class Link {
public:
    Link(Component* owner, std::string_view name, Need need = Required) : item(owner, name, need) {}

    Ref<T> Get() const { return item.GetComponent<T>(); }
    Ref<T> operator->() const { return Get(); }
    explicit operator bool() const { return static_cast<bool>(item); }
    const Object& Item() const { return item; }

private:
    Object item;
};

}  // namespace Nimbra::Platform
