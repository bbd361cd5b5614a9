/*
 * Turns a type's runtime name into a readable one with dots, such as "Nimbra.Foo".
 */
#include "foundation/singleton_mono.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

#include "platform/text.h"

namespace Nimbra {

std::string FullTypeName(const std::type_info& type) {
    // The demangled buffer comes from malloc, hence std::free; on failure it is null and the raw
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Platform::Text::Replace(name ? name.get() : type.name(), "::", ".");
}

}  // namespace Nimbra
