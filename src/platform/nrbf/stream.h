#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/nrbf/value.h"

/// Object graphs in the MS-NRBF format. nrbf.h maps the game's records to and from them.
namespace Nimbra::Platform::Nrbf {

/// What a read gave. Error says why a stream is damaged; no Value and no Error means a sound graph of another type.
template <typename T>
struct Loaded {
    std::optional<T> Value;
    std::string Error;
};

/// The root is a string, class, list or dictionary.
std::string Write(const Value& root);

/// Builds nothing but Values, and bounds every length, the depth and the number of nodes by the size of `bytes`.
Loaded<Value> Read(std::string_view bytes);

}  // namespace Nimbra::Platform::Nrbf
