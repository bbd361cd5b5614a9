#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/action.h"

namespace Nimbra::Cloud::Save {
class SaveState;
class Script;
}  // namespace Nimbra::Cloud::Save

namespace Nimbra::WebService {

/// Reviews a ban. Without evidence in the save state it is lifted with a compensation; otherwise the player may
/// start again from nothing.
class AntibanArbiter {
public:
    using SaveStatePtr = std::shared_ptr<Cloud::Save::SaveState>;

    enum class Timestamps {
        Plausible,
        /// Three chats ended too close together.
        TooClose,
        /// The history repeats itself, so it proves nothing.
        Corrupt,
    };

    static void CheckIfImproperBan(const std::string& userId, const std::string& token, bool canTryUnban);
    /// Asks the player first.
    static void UnbanAndResetAllData(const SaveStatePtr& saveState,
                                     Platform::Callback<const SaveStatePtr&> resetCallback);

    static Timestamps JudgeTimestamps(Cloud::Save::SaveState& saveState);
    /// True when neither a prologue nor a checkpoint explains chats in quick succession.
    static bool RecordsAreSuspect(const std::vector<std::shared_ptr<Cloud::Save::Script>>& records);

private:
    static void Review(const std::string& userId, bool canTryUnban);
};

}  // namespace Nimbra::WebService
