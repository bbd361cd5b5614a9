#pragma once

namespace Nimbra::Cloud::SubManager {

class PlayTimeSystem {
public:
    /// The number of story days that are open now.
    static int CalculateRoomDaysOpen();
};

}  // namespace Nimbra::Cloud::SubManager
