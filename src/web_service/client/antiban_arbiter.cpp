/*
 * Decides how a ban ends from the save state's timestamps and the player's records. Review runs
 * once the player has been created, and either queues the unban with compensation or asks the
 * player to accept a full reset. A reset writes the remote user first, then wipes the local data,
 * and only then requests the unban, this time without compensation.
 */
#include "web_service/client/antiban_arbiter.h"

#include <algorithm>
#include <set>

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/storage/persistent/arbiter.h"
#include "web_service/client/info_manager.h"

namespace Nimbra::WebService {

using Cloud::Manager;
using Control::UserInterface;
using Localization::Translation;
using Threading::MainThread;

namespace {

/// From the first to the third of the sorted times; nothing with fewer, or with an unknown one.
std::optional<int64_t> SpanOf(const std::vector<int>& times) {
    // A 0 anywhere in the list voids it, even past the third entry. Times of 100, 160 and 220 give
    // 120.
    if (times.size() < 3 || std::ranges::count(times, 0) > 0) return std::nullopt;
    return int64_t{times[2]} - times[0];
}

template <class T>
bool HasRepeats(const std::vector<T>& values) {
    // A set drops duplicates: 5, 7, 5 leaves two of three values, so the list has repeats.
    return std::set(values.begin(), values.end()).size() < values.size();
}

/// The balances and the slots' keys are set to nothing, not taken down by what they held: the reset is written only
/// over the document that it read, and is made again over a new read where another device wrote meanwhile.
void ResetAccount(const Platform::Action& done) {
    auto& player = *Manager::Player;
    player.ReloadRemoteUserAsync([done, &player](const std::shared_ptr<Cloud::Save::User>& user) {
        // Logged before the fields are zeroed, as it records the balances being given up.
        Control::Loggly::LogNotice(
            "notice.banned_account",
            Platform::Text::Format("!== UnbanAccount. reset all data(hourglass  : {0} -> 0, heart : {1} -> 0) ==!",
                                   user->Hourglass, user->LTH));
        user->UBANC = -1;
        user->Hourglass = 0;
        user->LTH = 0;
        user->SaveS3KeyName = "";
        user->PreviousSaveS3KeyName = "";
        // Local data goes only once the remote write is through; wiping it earlier would lose the
        // progress even if the write failed.
        const Platform::Action reset = [done, &player] {
            player.UserIsDirty = false;
            player.ClearSlotRecords();
            player.CurrentSaveState = Cloud::Save::SaveState::MakeNewGame(*player.User);
            Storage::Persistent::Arbiter::DeleteAllData();
            done();
        };
        player.MultiAttemptSaveIfUnchanged(user, reset, [done] { ResetAccount(done); });
    });
}

}  // namespace

void AntibanArbiter::CheckIfImproperBan(const std::string& userId, const std::string& token, bool canTryUnban) {
    Manager::CreateNewPlayer(userId, token, [userId, canTryUnban] { Review(userId, canTryUnban); });
}

void AntibanArbiter::Review(const std::string& userId, bool canTryUnban) {
    const auto saveState = Manager::Player->CurrentSaveState;
    if (saveState) {
        const Timestamps timestamps = JudgeTimestamps(*saveState);
        const bool proven = timestamps == Timestamps::TooClose && RecordsAreSuspect(Manager::Player->Scripts);
        // Times too close together are proof only along with suspect records. An unproven case is
        // lifted if canTryUnban allows it or the history is corrupt; the rest, and a missing save
        // state, fall through to the reset.
        if (!proven && (canTryUnban || timestamps == Timestamps::Corrupt)) {
            MainThread::EnqueueCoroutine(InfoManager::UnbanAccount(userId, saveState));
            return;
        }
    }
    UnbanAndResetAllData(saveState, [userId](const SaveStatePtr& reviewed) {
        MainThread::EnqueueCoroutine(InfoManager::UnbanAndResetSaveState(userId, reviewed));
    });
}

void AntibanArbiter::UnbanAndResetAllData(const SaveStatePtr& saveState,
                                          Platform::Callback<const SaveStatePtr&> resetCallback) {
    // The reset replaces CurrentSaveState, so the capture keeps the reviewed state alive: its last
    // timestamp is still needed for the unban request.
    const auto reset = [=] { ResetAccount([=] { resetCallback(saveState); }); };
    UserInterface::ShowPopup(
        Translation::Get("popup.account_played_ban01") + Translation::Get("popup.account_played_ban02"),
        {.okEvent = reset, .cancelEvent = UserInterface::SoftLoadingViewClose});
}

AntibanArbiter::Timestamps AntibanArbiter::JudgeTimestamps(Cloud::Save::SaveState& saveState) {
    // Too few or unknown times become a span of 0, which ends as Plausible because the last test
    // wants more than 0.
    int64_t span = SpanOf(saveState.GetChatroomTimestamps()).value_or(0);
    const auto times = saveState.GetCtsTimestamps();
    // The timed history replaces the chatroom span when it yields one, and only then are its
    // repeats looked at.
    if (const auto timedSpan = SpanOf(times)) {
        if (HasRepeats(times) || HasRepeats(saveState.GetCtsChatroomIds())) return Timestamps::Corrupt;
        span = *timedSpan;
    }
    return span > 0 && span < Constants::BAN::BUFFER ? Timestamps::TooClose : Timestamps::Plausible;
}

bool AntibanArbiter::RecordsAreSuspect(const std::vector<std::shared_ptr<Cloud::Save::Script>>& records) {
    if (records.empty()) return false;
    // In a longer game the first record and the missed rooms explain nothing.
    const bool longGame = records.size() >= 5;
    // One explaining record clears the whole list. With four records all are looked at; with five
    // the first is skipped, so a prologue there no longer counts.
    return std::none_of(records.begin() + (longGame ? 1 : 0), records.end(), [&](const auto& record) {
        if (longGame && record->Forfeited) return false;
        return record->HasPassedCheckpoint ||
               Platform::Text::EqualsIgnoreCase(record->Name, Constants::SCRIPT::PROLOGUE);
    });
}

}  // namespace Nimbra::WebService
