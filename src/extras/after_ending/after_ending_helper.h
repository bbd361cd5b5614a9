#pragma once

#include <string>

#include "foundation/config/constant_types.h"

namespace Nimbra::AfterEnding {

class AfterEndingHelper {
public:
    static constexpr int kSecretEpisodes = 7;
    /// A code's position here is its position in the user's strings of cleared endings.
    static inline const Constants::TextList CharacterEndingTypes{"h", "g", "s", "y", "j", "v", "x"};
    /// The same, and the two secret endings.
    static inline const Constants::TextList AfterEndingTypes{"h", "g", "s", "y", "j", "v", "x", "sc1", "sc2"};

    /// Whether that after ending can be offered to the player.
    static bool GetAfterEndingState(const std::string& endingType);
};

}  // namespace Nimbra::AfterEnding
