#pragma once

#include <cstdint>
#include <vector>

#include "platform/date_time.h"

namespace Nimbra::EmailBox {

/// Draws the times at which guests reply. All are UTC game times.
class Scheduler {
public:
    /// The three reply times of a new guest, ascending; empty when none could be drawn.
    static std::vector<Platform::DateTime> CreateResponseList();
    /// Three ascending times within the window, in seconds, more than half an hour apart; empty when none were found.
    static std::vector<std::int64_t> GenerateSequentialDates(std::int64_t start, std::int64_t end);
    /// The time of a reply to a late answer: some minutes from now.
    static Platform::DateTime GenerateNewResponseDate();
};

}  // namespace Nimbra::EmailBox
