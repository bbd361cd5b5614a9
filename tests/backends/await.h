#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/inbox.h"

namespace Nimbra::Backends {

/// Gives `start` a callback and waits for its answer, which must not come before a later frame.
template <typename Answer, typename Start>
Answer Await(Start start) {
    std::optional<Answer> answer;
    start([&answer](const Answer& given) { answer = given; });
    EXPECT_FALSE(answer) << "answered at once";
    Platform::Inbox::Settle();
    return answer.value();
}

}  // namespace Nimbra::Backends
