/*
 * Keeps the throw behind `Ref`'s `->` out of the template's header.
 */
#include "platform/engine/ref.h"

#include <stdexcept>
#include <string>

namespace Nimbra::Platform {

void ThrowAbsent(const char* function) {
    throw std::runtime_error(std::string("The component is absent: ") + function);
}

}  // namespace Nimbra::Platform
