/*
 * Passes finished messages to the platform log. They go in as the argument of "{}", so braces
 * inside a message are not read as placeholders.
 */
#include "foundation/debug_wrapper.h"

#include "platform/log.h"

namespace Nimbra {

void DebugWrapper::Log(const std::string& message) { Platform::Log::Info("{}", message); }

void DebugWrapper::Warn(const std::string& message) { Platform::Log::Warning("{}", message); }

void DebugWrapper::LogError(const std::string& message) { Platform::Log::Error("{}", message); }

void DebugWrapper::LogException(const std::exception_ptr& error, const std::string& context) {
    try {
        // `error` must hold an exception. One that is not a std::exception leaves from here
        // without being logged.
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        LogError(context.empty() ? failure.what() : context + ": " + failure.what());
        throw;
    }
}

}  // namespace Nimbra
