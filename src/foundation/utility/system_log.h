/*
 * Turns messages of several kinds into text and passes them to DebugWrapper.
 */
#pragma once

#include <exception>
#include <string>

#include "foundation/debug_wrapper.h"

namespace Nimbra::Utility {

class SystemLog {
public:
    /// A text, a number, or an error by its message.
    template <typename T>
    static void SafeLog(const T& message) {
        // The branch is chosen at compile time, so an exception type needs no ToString.
        if constexpr (std::derived_from<T, std::exception>) {
            DebugWrapper::Log(message.what());
        } else {
            DebugWrapper::Log(Platform::Text::ToString(message));
        }
    }
    // The message goes in as an argument, so braces in it are not read as placeholders.
    static void SafeLogWarning(const std::string& message) { DebugWrapper::LogWarning("{0}", message); }
    static void SafeLogError(const std::string& message) { DebugWrapper::LogError(message); }
};

}  // namespace Nimbra::Utility
