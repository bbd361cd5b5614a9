#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/engine/routine.h"
#include "platform/json.h"

namespace Nimbra::Cloud::Save {
class SaveState;
}

namespace Nimbra::WebService {

/// The calls to the information server outside login and events.
class InfoManager {
public:
    using SaveStatePtr = std::shared_ptr<Cloud::Save::SaveState>;

    /// The bundle list, narrowed to `names` unless that is empty. The action gets nothing for a refusal. A failed
    /// request runs `fail`, or without one is repeated from a retry popup.
    static Platform::Routine GetAssetUpdates(std::string platform,
                                             Platform::Callback<const std::optional<Platform::Json>&> success,
                                             std::vector<std::string> names, Platform::Action fail = {});

    static Platform::Routine GetDonationCurrentCount(std::string donationName, Platform::Callback<uint64_t> success,
                                                     Platform::Action fail);
    static Platform::Routine UpdateDonationSelect(std::string value, Platform::Callback<int64_t> success,
                                                  Platform::Action fail);

    static Platform::Routine BanAccount(Platform::Action success, bool firstAttempt = true);
    static Platform::Routine UnbanAccount(std::string userId, SaveStatePtr saveState, bool firstAttempt = true);
    static Platform::Routine UnbanAndResetSaveState(std::string userId, SaveStatePtr saveState,
                                                    bool firstAttempt = true);
    /// Deletes the save-state document of every slot.
    static Platform::Routine SaveSaveStates(Platform::Action success);

    /// Failed attempts of the running ban or unban request.
    static inline int BackgroundBanAttempts = 0;
};

}  // namespace Nimbra::WebService
