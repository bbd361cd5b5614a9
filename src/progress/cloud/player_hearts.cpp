/*
 * Turns the heart codes of a play into counts and credits the lifetime total through the web
 * service. IncrementHearts and LifetimeHearts walk the same rule table, the first changing
 * counters and the second just adding up, so both reach the same total for the same hearts.
 * CreditLifetimeHearts takes that total, gets a kept request id for it and sends both through
 * UpdateCurrency.
 */
#include "progress/cloud/player.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/text.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/prompts.h"
#include "progress/storage/persistent/arbiter.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Text = Platform::Text;
using Control::Extra;
using Platform::Action;
using Threading::MainThread;
using WebService::WebManager;
using Code = std::string_view;

bool Exactly(Code code, Code key) { return code == key; }
bool ContainsButNotItsBad(Code code, Code key) {
    // A code with "ab" contains "a" as well, so containment alone would count a bad heart for the
    // good counter too.
    return Text::Contains(code, key) && !Text::Contains(code, Constants::ROUTES::IVREL_BAD_HEART);
}

/// A code counts once for every rule that it meets.
struct HeartRule {
    bool (*matches)(Code code, Code key);
    const char* key;
    int Save::Heart::*counter;
    /// Counts in its place while the downloadable episode plays.
    int Save::User::*episodeCounter = nullptr;
};

// The order of the rules has no effect, since the loops try them all. Apart from "a", the
// one-letter keys must equal the whole code in either case: "H" counts like "h", while "hb" misses
// that rule and meets the one for "hb".
constexpr HeartRule kHeartRules[]{
    {Text::EqualsIgnoreCase, "h", &Save::Heart::Torvane, &Save::User::DaltorvaneDlc_Heart},
    {Text::Contains, "hb", &Save::Heart::TorvaneBad, &Save::User::DaltorvaneDlc_Heart_Bad},
    {Text::EqualsIgnoreCase, "g", &Save::Heart::Drav},
    {Text::Contains, "gb", &Save::Heart::DravBad},
    {Text::EqualsIgnoreCase, "s", &Save::Heart::Corvin},
    {Text::Contains, "sb", &Save::Heart::CorvinBad},
    {Text::EqualsIgnoreCase, "y", &Save::Heart::Pellaro},
    {Exactly, "yb", &Save::Heart::PellaroBad},
    {Text::EqualsIgnoreCase, "j", &Save::Heart::Mirelka},
    {Text::Contains, "jb", &Save::Heart::MirelkaBad},
    {Text::EqualsIgnoreCase, "u", &Save::Heart::Unknown},
    {Text::Contains, "ub", &Save::Heart::UnknownBad},
    {Text::EqualsIgnoreCase, "v", &Save::Heart::Tolvek},
    {Text::Contains, "vb", &Save::Heart::TolvekBad},
    {ContainsButNotItsBad, "a", &Save::Heart::Ivrel},
    {Text::Contains, "ab", &Save::Heart::IvrelBad},
};

}  // namespace

int Player::IncrementHearts(const std::vector<Storage::Temporary::Heart>& hearts, bool addsToLifetime) {
    int total = 0;
    for (const auto& entry : hearts) {
        const std::string code = Text::Trim(entry.Npc);
        for (const HeartRule& rule : kHeartRules) {
            if (!rule.matches(code, rule.key)) continue;
            // Two rules have an episode counter. While the episode plays, "h" goes to the user's
            // own counter, but "g" still goes to Heart.
            int& counter = rule.episodeCounter && Extra::IsDaltorvaneDLCPlaying ? (*User).*rule.episodeCounter
                                                                                : (*Heart).*rule.counter;
            counter += entry.Quantity;
            // Sits inside the rule loop, so a quantity of 2 whose code meets two rules adds 4 to
            // LTH and 4 to the total.
            if (addsToLifetime) User->LTH += entry.Quantity;
            total += entry.Quantity;
        }
    }
    return total;
}

int Player::LifetimeHearts(const std::vector<Storage::Temporary::Heart>& hearts) {
    int total = 0;
    for (const auto& entry : hearts) {
        const std::string code = Text::Trim(entry.Npc);
        // Must match codes just as IncrementHearts does, or the credited amount would differ from
        // the counted one.
        for (const HeartRule& rule : kHeartRules) total += rule.matches(code, rule.key) ? entry.Quantity : 0;
    }
    return total;
}

void Player::CreditLifetimeHearts(const std::string& purpose, const std::vector<Storage::Temporary::Heart>& hearts,
                                  const Action& continuation) {
    const int lifetime = LifetimeHearts(hearts);
    // Without lifetime hearts the play goes on at once, and no request id is asked for.
    if (lifetime == 0) return continuation();
    const Action again = Guard([=, this] { CreditLifetimeHearts(purpose, hearts, continuation); });
    // The id names the play and not its amount: played again after a kill, with other answers, the room asks under
    // the same id, and the server counts the new amount in the place of the first.
    const std::optional<std::string> id = KeptRequestIds::For(purpose);
    // Without a kept id nothing is sent, because a repeat could not be recognised as the same
    // request. The retry starts again by asking for the id.
    if (!id) {
        Control::UserInterface::ShowRetryPopup(Storage::Persistent::Arbiter::BuildSettingsFailureMessage(), again);
        return;
    }
    // The hourglass change is 0, so this request changes hearts alone. A retry comes back through
    // this method and asks for the id with the same purpose.
    UpdateCurrency(
        0, Constants::LOGGLY::NOTICE::HEART_SAVE, continuation,
        [again] { Prompts::OfferRetry("general.error_network", again); }, lifetime, *id);
}

void Player::UpdateCurrency(int hourglassChange, const std::string& action, const Action& success, const Action& fail,
                            int heartChange, const std::string& requestId) {
    // A change of nothing counts as success without a request.
    if (hourglassChange == 0 && heartChange == 0) return success();
    MainThread::EnqueueCoroutine(
        WebManager::Web().UpdateUserCurrency(hourglassChange, heartChange, action, success, fail, 0, requestId));
}

}  // namespace Nimbra::Cloud::Client
