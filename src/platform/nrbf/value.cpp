/*
 * Compares types and finds class members by name.
 */
#include "platform/nrbf/value.h"

#include <algorithm>

namespace Nimbra::Platform::Nrbf {

bool Type::operator==(const Type& other) const {
    const auto isSameArgument = [](const Type& left, const Type& right) {
        // A named argument is compared by name alone, leaving out its Kind; an unnamed one
        // recurses.
        return left.Name.empty() ? left == right : left.Name == right.Name;
    };
    return Kind == other.Kind && Name == other.Name && std::ranges::equal(Arguments, other.Arguments, isSameArgument);
}

const Value* Value::Member(std::string_view name) const {
    const auto found = std::ranges::find(Names, name);
    // Names and Items run in parallel.
    return found == Names.end() ? nullptr : &Items[found - Names.begin()];
}

}  // namespace Nimbra::Platform::Nrbf
