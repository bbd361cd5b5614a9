#pragma once

#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"
#include "platform/action.h"

namespace Nimbra::Cloud::SubManager {

/// Starts a slot in the middle of a story.
class SkipRouteSystem {
public:
    static constexpr int START_DAY = 5;
    static constexpr int IVREL_START_DAY = 1;

    static inline std::string route;

    /// Puts the slot on day 5 of a character's route. The caller spends the hourglasses and stores the slot.
    static void DoCommonRouteSkip(const std::string& targetRoute, const Platform::Action& success);
    static void AddSkippedScriptData();
    static std::vector<std::string> GetSkipTargetGuestArray();
    static ChatroomList::Chatrooms GetFirst4DaysChatrooms();
    static bool IsCasual();

    static void IvrelAfterFirstStartSkipDay(const Platform::Action& success);
    static void AddIvrelAfterCloudScript();
};

}  // namespace Nimbra::Cloud::SubManager
