#pragma once

#include "platform/action.h"
#include "platform/engine/routine.h"

namespace Nimbra {

/// The first two requests of every start: which servers to use, and what time it is there.
class ServerInformationHelper {
public:
    /// The first time reply of the process, carried forward on a clock that the player cannot move.
    struct ServerTimeInfo {
        static inline double ServerTime = 0;
        static inline double GameTime = 0;
        static inline bool IsResponse = false;
    };

    /// Ends once the table is loaded; until then it asks again every second.
    static Platform::Routine RequestServerInfo(Platform::Action next);
    /// Seconds since 1970. After four failed requests the device's clock answers.
    static Platform::Routine GetServerTime(Platform::Callback<double> next);
};

}  // namespace Nimbra
