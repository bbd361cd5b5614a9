#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/engine/routine.h"
#include "progress/cloud/save/email.h"

namespace Nimbra::Cloud::Client {
class Player;
}

namespace Nimbra::Cloud::SubManager {

/// When a guest replies to the player's e-mails, and when the guest gives up.
class EmailSystem {
public:
    using EmailPtr = std::shared_ptr<Save::Email>;

    /// Unlocks the guests, and gives each a scheduled e-mail. Returns the number of new e-mails.
    static int InviteGuests(Client::Player& player, const std::vector<int>& guests);
    static void CreateNewEmailResponseTimes(const std::vector<int>& guests);
    /// Gives one e-mail three fresh reply times, and tells whether the scheduler found any.
    static bool DrawResponseTimes(Save::Email& email);
    static void DetermineEmailResponse(const EmailPtr& email, bool valid);
    static void AppendUserAnswer(const EmailPtr& email, bool valid);
    static std::string GetNameFromIndex(int guestIndex);
    static void TimeoutEmailResponse(const EmailPtr& email);
    static void MarkAsRead(const EmailPtr& email);
    static void UpdateResponseTimeIfNeeded(const EmailPtr& email);
    /// Ten days after the start of the current slot.
    static Platform::DateTime UtcGameEndDate();
    static Platform::Routine WaitOneSecond(Platform::Action callback);
};

}  // namespace Nimbra::Cloud::SubManager
