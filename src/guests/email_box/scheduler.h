#pragma once

#include <vector>

#include "platform/date_time.h"

namespace Nimbra::EmailBox {

/// Draws the times at which guests reply. All are UTC game times.
class Scheduler {
public:
    /// The three reply times of a new guest, ascending; empty when none could be drawn.
    static std::vector<Platform::DateTime> CreateResponseList();
    /// The time of a reply to a late answer: some minutes from now.
    static Platform::DateTime GenerateNewResponseDate();
};

}  // namespace Nimbra::EmailBox
