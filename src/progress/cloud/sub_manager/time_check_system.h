#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/engine/routine.h"
#include "progress/cloud/save/save_state.h"

namespace Nimbra::Cloud::SubManager {

/// Lets the story follow the device into another time zone at sign-in, at most once an hour.
class TimeCheckSystem {
public:
    using Action = Platform::Action;

    /// The callback runs when the sign-in may go on.
    static void ProcessToChangeTimeZone(const Action& callback);
    /// An empty or malformed text equals anything.
    static bool AreTimezonesEqual(const std::string& first, const std::string& second);
    static std::string FormatMinutesIfNeeded(const std::string& zone);
    static void SwapTimezoneTZforTZ2();
    static void TryToUpdateTimeZone(bool isRegister, const Action& callback);
    static void CheckValidTZ_EditedWithServerTime(const Save::User& user, const Action& success, const Action& fail);
    static void ReloadUserAndUpdateAndStoreSaveStateAndUpdateTimeZone(bool isRegister, const Action& success);
    static Platform::Routine StoreSaveStatesOnTimeZoneChange(std::vector<std::shared_ptr<Save::SaveState>> states,
                                                             Action success);
    static void UpdateAndStoreTimeZoneWithServerTime(bool isRegister, const Action& success);
    static void TimezoneEditeLoggly(const std::string& formerZone, const std::string& deviceZone);
};

}  // namespace Nimbra::Cloud::SubManager
