#pragma once

#include <string>

namespace Nimbra::Platform::Cloud {

/// How a cloud call ended. Every callback runs on the main thread, on a later frame.
struct Status {
    /// Empty on success.
    std::string Error;
    /// A conditional write found the document changed, and wrote nothing.
    bool Conflict = false;

    bool Ok() const { return Error.empty(); }
};

template <typename T>
struct Result : Status {
    T Value{};
};

}  // namespace Nimbra::Platform::Cloud
