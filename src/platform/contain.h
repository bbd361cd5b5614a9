#pragma once

#include <exception>

#include "platform/log.h"

namespace Nimbra::Platform {

/// Runs game code on behalf of the engine: an exception that nobody caught is logged and goes no further.
template <class F>
void Contain(const char* where, F&& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        Log::Defect("Uncaught exception in {}: {}", where, failure.what());
    }
}

}  // namespace Nimbra::Platform
