/*
 * Brings a player's game into memory at sign-in. ReloadSaveStateZeroData settles which storage to
 * use and loads from there; with no usable files it picks internal storage and fetches the save
 * state from the service. SafelyGetRelevantS3SaveData downloads the archive of the live game,
 * falls back to the previous one, and after repeated failures lets the player start over. Archives
 * are installed through WriteLocalSaveFromRemote, which stages, unpacks and swaps in the files
 * before the load. The steps are chained through callbacks, and two counters in Player carry the
 * failures from one attempt to the next.
 */
#include "progress/cloud/player.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/engine/rich_text.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/save_facilitator.h"
#include "progress/storage/persistent/arbiter.h"
#include "progress/time_zone/real_time.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/native/manager.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Text = Platform::Text;
using Control::Level;
using Control::Loggly;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Threading::MainThread;
using TimeZone::RealTime;
using SaveFiles = Storage::Persistent::Arbiter;
namespace NOTICE = Constants::LOGGLY::NOTICE;

// Compared with FatchingErrorCount before it is raised: at 0, 1 and 2 the load is run again, at 3
// it falls back to the disk.
constexpr int kLocalWriteRetries = 3;
// Compared after the count is raised, so failures 1 to 3 offer a plain retry and the 4th asks
// whether to start over.
constexpr int kFetchesBeforeAsking = 4;
constexpr int kStartOverGift = 100;

/// One of the two places for the save files, with the notices that concern it.
struct Location {
    // Function pointers, so that the answer is taken at the moment of the choice and not when the
    // constant is built.
    bool (*isWritable)();
    bool (*holdsGame)();
    void (*choose)(bool returnToLogin);
    // Shown when save files are found here before any location was chosen.
    const char* firstUseNotice;
    // Shown when this chosen location cannot be written and holds no game, so that the other one
    // takes over.
    const char* movedAwayNotice;
    // Shown when play cannot go on: the other location is closed too, or a game is waiting in this
    // one.
    const char* nowhereLeftNotice;
};

constexpr Location kInternal{Native::Manager::CanAccessInternalStorage,
                             SaveFiles::HasInternalSaveData,
                             SaveFiles::SetStorageToInternal,
                             "save.new_load_internal_ok",
                             "save.existing_internal_load_fail_external_load_ok",
                             "save.existing_internal_load_fail_external_load_fail"};
constexpr Location kExternal{Native::Manager::CanAccessExternalStorage,
                             SaveFiles::HasExternalSaveData,
                             SaveFiles::SetStorageToExternal,
                             "save.new_load_external_ok",
                             "save.existing_external_load_fail_internal_load_ok",
                             "save.existing_external_load_fail_internal_load_fail"};

/// The login scene may be the active one, with its form put away: it starts afresh.
void SignOut() {
    Cloud::Manager::Logout();
    Level::ForceReLoadLogin();
}

/// Where save files from before the choice of a location are to be used; null without any.
const Location* FindUnclaimedSaveData() {
    // Internal storage is looked at first, so it wins when both locations hold files and it can be
    // written.
    if (SaveFiles::HasInternalSaveData()) return kInternal.isWritable() ? &kInternal : &kExternal;
    return SaveFiles::HasExternalSaveData() && kExternal.isWritable() ? &kExternal : nullptr;
}

// Ends in a load from `chosen`, a switch to `other`, or a popup that leads back to the login. In
// the popup case `callback` does not run.
void LoadFromChosenLocation(const Location& chosen, const Location& other, const Action& callback) {
    if (chosen.isWritable()) return SaveFacilitator::InitNewSaveDataFromDisk(callback);
    // No file moves with the setting: the other storage would start the player on a new game, and keep them on it
    // once this one takes writes again. A game in progress waits here, and the player signs in once it can be written.
    if (!other.isWritable() || chosen.holdsGame()) {
        UserInterface::ShowPopupOK(Translation::Get(chosen.nowhereLeftNotice), SignOut);
        return;
    }
    // The setting changes before the notice, so that whatever follows the notice already works
    // with the new location.
    other.choose(false);
    SaveFacilitator::ShowLocalLoadNotice(callback, chosen.movedAwayNotice);
}

/// `unusable` runs for an archive of the wrong size, and for one that does not unpack.
void InstallArchive(Player& player, const std::string& key, const std::string& archive, const Action& success,
                    const Action& unusable) {
    // The lambda holds its own copy of the archive, because the size check may answer after this
    // function has returned. The player is held by reference and must outlive the check.
    const auto write = [&player, archive, success, unusable] {
        player.WriteLocalSaveFromRemote(archive, success, unusable);
    };
    player.EnsureS3SizeIntegrity(archive.size(), key, write, unusable);
}

// A missing archive goes straight to the disk load, as std::nullopt skips the install; a damaged
// one gets there by a second call. That call can pass an empty `damaged`, which is used only when
// an archive was given.
void StartFromOldestArchive(Player& player, const std::string& legacyKey, const Action& callback) {
    player.GetS3ObjectAsync(legacyKey, [&player, callback](const std::optional<std::string>& archive) {
        player.WriteLocalSaveFromRemote(
            archive, callback, [&player, callback] { player.WriteLocalSaveFromRemote(std::nullopt, callback, {}); });
    });
}

// The user is loaded anew so that the gift is added to the current balance: 30 hourglasses become
// 130. The popup waits for the save, and the oldest archive is fetched only from the popup's OK.
void CompensateAndStartOver(Player& player, const std::string& legacyKey, const Action& callback) {
    Prompts::ShowOverlay("general.processing");
    const Action start =
        player.Guard([&player, legacyKey, callback] { StartFromOldestArchive(player, legacyKey, callback); });
    player.ReloadRemoteUserAsync([&player, start](const std::shared_ptr<Save::User>& user) {
        Loggly::LogNotice(NOTICE::START_OVER,
                          Text::Format("(network error)game start over. hourglass : {0}", user->Hourglass));
        user->Hourglass += kStartOverGift;
        // With both names empty, the user no longer points to the archives that could not be
        // loaded.
        user->SaveS3KeyName = user->PreviousSaveS3KeyName = "";
        // Without the flag, SaveIfDirty would skip the save and go straight to the popup, with the
        // gift unsaved.
        player.UserIsDirty = true;
        player.SaveIfDirty([start] {
            UserInterface::ShowPopup(
                Translation::Get("error.start_over_progress"),
                {.okEvent = start, .buyAmount = kStartOverGift, .isGift = true, .cancelHide = true});
        });
    });
}

}  // namespace

// Three cases, in this order: a location already chosen, files found without a choice, and
// neither. Only the last asks the service for the save state, under the id of slot 0, the live
// game.
void Player::ReloadSaveStateZeroData(const std::string& userId, const Action& callback) {
    Prompts::ShowOverlay("loading.load_save_data");
    SaveFiles::UserId = userId;

    if (SaveFiles::HasStorageLocationPreference()) {
        const bool isInternal = SaveFiles::IsInternalStorageLocationPreference();
        return LoadFromChosenLocation(isInternal ? kInternal : kExternal, isInternal ? kExternal : kInternal, callback);
    }
    if (const Location* location = FindUnclaimedSaveData()) {
        location->choose(false);
        return SaveFacilitator::ShowLocalLoadNotice(callback, location->firstUseNotice);
    }
    Loggly::LogNotice(NOTICE::INIT_NEW_LOCAL_SAVE_DATA,
                      Text::Format("Create new local savedata. use internal storage. HasPreviousLocalKey = {0} "
                                   "InternalPermision = {1} ExternalPermision = {2}",
                                   false, kInternal.isWritable(), kExternal.isWritable()));
    kInternal.choose(false);
    ReloadRemoteSaveStateAsync(Save::SaveState::BuildId(userId, 0), callback,
                               Guard([=, this] { RemoteDataFetchRetry(userId, callback); }));
}

// A rerun goes through ReloadSaveStateZeroData from the top, so the storage location is judged
// again too. Once the retries are used up, the counter returns to 0 for a later sign-in.
void Player::RemoteDataFetchRetry(const std::string& userId, const Action& callback) {
    if (FatchingErrorCount < kLocalWriteRetries) {
        ++FatchingErrorCount;
        return ReloadSaveStateZeroData(userId, callback);
    }
    FatchingErrorCount = 0;
    SaveFacilitator::InitNewSaveDataFromDisk(callback);
}

// CurrentSaveState must be set. The keys are resolved once and copied into the lambdas, so a late
// answer is still matched with the key it was asked for.
void Player::SafelyGetRelevantS3SaveData(const std::string& userId, const Action& callback) {
    const std::string legacyKey = CurrentSaveState->GetLegacyS3Key(userId);
    const std::string key = ResolveS3KeyName();
    const std::string previousKey = ResolvePreviousS3KeyName();

    const Action giveUp = [=, this] { ShowSaveStateRetryOptions(userId, key, previousKey, legacyKey, callback); };
    const Action tryPrevious = [=, this] {
        if (previousKey.empty()) return giveUp();
        GetS3ObjectAsync(previousKey, [=, this](const std::optional<std::string>& archive) {
            if (!archive) return giveUp();
            InstallArchive(*this, previousKey, *archive, callback, giveUp);
        });
    };
    GetS3ObjectAsync(key, [=, this](const std::optional<std::string>& archive) {
        if (archive) return InstallArchive(*this, key, *archive, callback, tryPrevious);
        // A valid key means that an archive should exist, so its absence counts as a failure and
        // not as a new game.
        if (CurrentSaveState->HasValidS3Key() || User->HasValidS3Key()) return tryPrevious();
        WriteLocalSaveFromRemote(std::nullopt, callback, {});  // The live slot was never archived.
    });
}

void Player::ShowSaveStateRetryOptions(const std::string& userId, const std::string& key,
                                       const std::string& previousKey, const std::string& legacyKey,
                                       const Action& callback) {
    const Action again = Guard([=, this] { SafelyGetRelevantS3SaveData(userId, callback); });
    if (++SaveStateFetchFailCount < kFetchesBeforeAsking) return Prompts::OfferRetry("general.error_network", again);

    Loggly::LogNotice(NOTICE::LOAD_FAIL, Text::Format("S3Key: {0}, PreviousS3Key: {1}", key, previousKey));
    SaveStateFetchFailCount = 0;
    std::string caution;
    // Builds the keys popup.not_match_save_caution01 to 04. The parts are joined before Format
    // runs, so a placeholder may stand in any of them.
    for (int part = 1; part <= 4; ++part)
        caution += Translation::Get(Text::Format("popup.not_match_save_caution{0:D2}", part));
    // Labels and actions go together by position. The e-mail address is escaped so that none of
    // its characters are read as markup.
    UserInterface::ShowSelectPopup(Text::Format(caution, Platform::RichText::Escape(WebService::SessionArbiter::Email),
                                                RealTime::GetUtcNowString()),
                                   {Translation::Get("select.retry"), Translation::Get("select.start_over")},
                                   {again, Guard([=, this] { StartOverPrograss(legacyKey, callback); })});
}

// Backing out signs the player out, since no game has been loaded to return to.
void Player::StartOverPrograss(const std::string& legacyKey, const Action& callback) {
    const Action startOver = Guard([=, this] { CompensateAndStartOver(*this, legacyKey, callback); });
    UserInterface::ShowPopup(Translation::Get("general.start_over_caution"),
                             {.okEvent = startOver, .cancelEvent = SignOut});
}

// A failed write or swap offers a retry of the whole call. An archive that does not unpack goes to
// `damaged` instead, as the same bytes would fail again.
void Player::WriteLocalSaveFromRemote(const std::optional<std::string>& archive, const Action& success,
                                      const Action& damaged) {
    if (archive) {
        auto failure = SaveFiles::WriteNewPersistentData(archive);
        if (!failure) {
            // A returned value means failure. The swap comes later, so the live files are still as
            // they were.
            if (SaveFiles::DecompressAllData()) return damaged();
            failure = SaveFiles::ReplaceAllDataWithStaged();
        }
        if (failure) {
            UserInterface::ShowRetryPopup(*failure,
                                          Guard([=, this] { WriteLocalSaveFromRemote(archive, success, damaged); }));
            return;
        }
    }
    LoadDiskData(false);
    MainThread::EnqueueAction(Guard(success));
}

}  // namespace Nimbra::Cloud::Client
