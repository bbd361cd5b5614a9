/*
 * Adds the journey commands that bring a test to the guest party and through it. `seed guests` and
 * `seed party` write straight to the live player instead of tapping, so the player must already
 * exist. `welcome guests` then works the party's screen by taps until the party can be started.
 */
#include "drive/command.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/control/level.h"
#include "foundation/day_list/day.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "progress/day_list/list_resolver.h"

namespace Nimbra::Drive {

namespace {

using Cloud::Manager;

constexpr double kLongestPartySeconds = 600;

void SeedGuests(Driver& driver, const Arguments& words) {
    // Lets the main menu look for unread e-mails first.
    driver.Advance(2);
    auto& player = *Manager::Player;
    // Only a new invitation lowers `wanted`: with e-mails at 0 and 1, `seed guests 2` passes over
    // both and invites 2 and 3.
    for (int index = 0, wanted = static_cast<int>(words.Number(0)); wanted > 0; ++index) {
        if (player.HasEmailAt(index)) continue;
        --wanted;
        Cloud::SubManager::EmailSystem::InviteGuests(player, {index});
        if (words.Count() > 1) player.Emails.back()->SaveRating(static_cast<int>(words.Number(1)));
    }
    player.Store({Storage::Persistent::SaveFile::Emails});
    driver.Advance(1);
}

void SkipToParty(Driver& driver, const Arguments& words) {
    Manager::Player->CurrentSaveState->Route = words.Text(0);
    Control::Level::LoadZkvPartyScene(DayList::ListResolver::GetDays(false).back()->Chatrooms.back());
    driver.Run("download\nwait scene ZkvParty");
}

void WelcomeGuests(Driver& driver, const Arguments&) {
    // Each round taps at most once and reports false, so frames run between taps until the start
    // button shows.
    const auto letInNext = [&] {
        if (driver.Shows("startPartyButton")) return true;
        if (driver.CanTap("continueButton")) driver.Tap("continueButton");
        return false;
    };
    if (!driver.RunUntil(letInNext, kLongestPartySeconds)) throw Failure("the party does not begin");
}

const Command kCommands[] = {
    {"seed guests", SeedGuests}, {"seed party", SkipToParty}, {"welcome guests", WelcomeGuests}};

}  // namespace

}  // namespace Nimbra::Drive
