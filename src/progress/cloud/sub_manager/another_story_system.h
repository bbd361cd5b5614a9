#pragma once

#include <cstddef>

#include "platform/action.h"

namespace Nimbra::Cloud::SubManager {

/// Grows an existing user's documents to the size of the current content.
class AnotherStorySystem {
public:
    static constexpr std::size_t maxCommonRoute = 3;
    static constexpr std::size_t maxRoute = 7;

    static void InitExistingUserData(const Platform::Action& success);
    static void InitExistingUserEndingData(const Platform::Action& success);
};

}  // namespace Nimbra::Cloud::SubManager
