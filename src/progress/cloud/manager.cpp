/*
 * Keeps the signed-in session in static state, above all `Player`, and answers questions about its
 * user and its live slot. Login runs from CreateNewPlayer through an identity request and the main
 * thread to BuildPlayer; Logout drops the player and the credentials again. Reads mostly go
 * through CurrentUser and LiveSlot, which stand in for a missing player with an empty document or
 * null. A backup goes from BackupSaveStateZero to UploadSaveStateBackupToCloud, and
 * ReplaceBackupSaveState then takes the new backup out of the list of slots.
 */
#include "progress/cloud/manager.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/date_time.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "progress/cloud/developer_authentication_credentials.h"
#include "progress/cloud/meta_data.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/save/flags.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "web_service/client/reply.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Cloud {

namespace {

namespace Flags = Save::Flags;
namespace Log = Platform::Log;
namespace Text = Platform::Text;
using Control::GamePlay;
using Control::Level;
using Control::Loggly;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Platform::DateTime;
using Threading::MainThread;
using TimeZone::RealTime;
using TimeZone::Tracker;

constexpr char kTestPlayerName[] = "Robin";

// Recursive, because an edit that calls EditPlayerData again on the same thread would deadlock on
// a plain mutex.
std::recursive_mutex playerLock;

// Null without a player as well as without a current slot, so one check covers both. The returned
// pointer shares ownership, which keeps the slot alive while a caller uses it.
std::shared_ptr<Save::SaveState> LiveSlot() { return Manager::Player ? Manager::Player->CurrentSaveState : nullptr; }

/// An empty document without a player.
const Save::User& CurrentUser() {
    // Static because the function returns a reference, which must outlive the call. A reference to
    // a real user lasts only as long as that document, so callers here copy what they hand out.
    static const Save::User nobody;
    return Manager::Player && Manager::Player->User ? *Manager::Player->User : nobody;
}

// An exception from building the player ends in the login popup here instead of escaping into the
// main thread's queue, from which CreateNewPlayer runs this.
void BuildPlayer(const std::string& userId, const Action& callback) {
    try {
        Manager::Player = PublisherManager::Current().GetPlayer(userId, Manager::awsCredentials, callback);
    } catch (const std::exception& failure) {
        Manager::ShowLoginFailAndBackToScene(failure);
    }
}

}  // namespace

std::string Manager::GetUserId() { return CurrentUser().ID; }

// Ends in the same qualifier that IsGuest looks for in the e-mail.
std::string Manager::GuestIdentifier() { return Platform::Device::Id() + Constants::DEVICE::GUEST_QUALIFIER(); }

std::string Manager::GuestPassword() { return Platform::Settings::Current().GuestPassword; }

// The whole qualifier, with its "@", so that a member whose address merely mentions the guests' domain is no guest.
bool Manager::IsGuest() {
    return Player && Player->User && Text::Contains(Player->User->Email, Constants::DEVICE::GUEST_QUALIFIER());
}

void Manager::CreateNewPlayer(const std::string& userId, const std::string& /*token*/, const Action& callback) {
    awsCredentials = std::make_shared<Client::DeveloperAuthenticationCredentials>(userId);
    if (!awsCredentials->Pool) return ShowLoginFailAndBackToScene(std::runtime_error("There is no identity pool"));

    // The request remembers its credentials weakly: it can later tell whether they are still the
    // current ones, without keeping them alive itself.
    awsCredentials->Pool->GetIdentityId(
        [=, asking = std::weak_ptr(awsCredentials)](const Platform::Cloud::Status& identity) {
            MainThread::EnqueueAction([=] {
                // The null test has to come first. After a logout both `awsCredentials` and the
                // locked pointer can be null, and two null pointers would compare as equal.
                if (!awsCredentials || asking.lock() != awsCredentials)
                    return;  // A sign-out or another login came between.
                if (!identity.Ok()) return ShowLoginFailAndBackToScene(std::runtime_error(identity.Error));
                BuildPlayer(userId, callback);
            });
        });
}

void Manager::ShowLoginFailAndBackToScene(const std::exception& failure) {
    Log::Error("The login failed: {}", failure.what());
    UserInterface::ShowPopupOK(Translation::Get("register.error"), [] {
        UserInterface::SoftLoadingViewOblirerate();
        Level::LoadScene("Login", true);
    });
}

void Manager::Logout() {
    loggedIn = false;
    // The caller may be one of the player's own steps, so the object lives until the dispatcher lets go of it.
    MainThread::EnqueueAction([former = std::exchange(Player, nullptr)] {});
    // Clearing these also makes CreateNewPlayer ignore an identity answer that is still on its
    // way.
    AwsCredentialsClear();
    WebService::SessionArbiter::DeleteData();
}

void Manager::AwsCredentialsClear() { awsCredentials = nullptr; }

void Manager::InitCrashReporting() {
    // The flag is raised before the call, so a second call does nothing, even one made while the
    // first is still running.
    if (!std::exchange(alreadyCrashReporting, true)) PublisherManager::Current().CrashReportInit();
}

void Manager::SetAccountCreationTime(const Platform::Json& loginReply) {
    if (!Player) return;
    const std::string created = WebService::Reply::Text(loginReply, "create_time");
    // A reply without a creation time gets a fixed date, so the field is set either way.
    Player->AccountCraeteTime = created.empty() ? DateTime(2016, 7, 8) : RealTime::ParseStringToDate(created);
}

void Manager::EditPlayerData(const Action& edit) {
    const std::lock_guard lock(playerLock);
    edit();
}

void Manager::MarkUserAsUnbanChecked() {
    if (!Player) return;
    ++Player->User->UBANC;
    Player->SaveAsync(Player->User);
}

std::string Manager::GetPlayerName() { return GamePlay::InTestingMode ? kTestPlayerName : CurrentUser().Name.c_str(); }

void Manager::SavePlayerName(const std::string& name, const Action& callback, bool showLoading) {
    if (!Player || Player->User->Name == name) return;
    // Memory changes before the save starts, so GetPlayerName already gives the new name while the
    // save is running.
    Player->User->Name = name;
    if (showLoading) Prompts::ShowOverlay("loading.save_name_data");
    Player->MultiAttemptSaveAsync(Player->User, callback);
}

void Manager::SavePlayerTimeZone(const std::string& zone, const Action& callback) {
    if (!Player) return;
    Player->User->TZ = zone;
    Prompts::ShowOverlay("loading.save_timezone_data");
    Player->MultiAttemptSaveAsync(Player->User, callback);
}

Platform::Sprite Manager::GetProfilePhoto() {
    if (!Player) return {};
    // The local photo is read on the first request only; later calls return what the metadata
    // holds.
    if (!Player->MetaData) {
        Player->MetaData = std::make_shared<Client::MetaData>();
        Player->MetaData->InitProfilePhoto(Player->BuildLocalProfilePhotoPath());
    }
    return Player->MetaData->ProfilePhoto;
}

void Manager::SetProfilePhoto(const Platform::Sprite& photo) {
    if (!Player) return;
    // Creates the metadata without reading the local file. As GetProfilePhoto reads it only when
    // there is no metadata, the photo set here is not replaced by the stored one.
    if (!Player->MetaData) Player->MetaData = std::make_shared<Client::MetaData>();
    Player->MetaData->ProfilePhoto = photo;
}

bool Manager::IsProfilePhotoSet() { return Player && Player->MetaData && Player->MetaData->ProfilePhoto; }

std::shared_ptr<Save::LifeTimeGuest> Manager::GetGuest() {
    if (!Player) return nullptr;
    // Made and saved on first use, so a caller gets null only when there is no player.
    if (!Player->LTGuest) {
        Player->LTGuest = Save::LifeTimeGuest::MakeFor(*Player->User);
        Player->SaveAsync(Player->LTGuest);
    }
    return Player->LTGuest;
}

// Unlike GetGuest this creates nothing, so the result can be null with a player too.
std::shared_ptr<Save::LifeTimePhoto> Manager::GetPhoto() { return Player ? Player->LTPhoto : nullptr; }

std::vector<std::shared_ptr<Save::Email>> Manager::GetGuestEmailsAt(int offset) {
    if (!Player) return {};
    // A copy of the list, so that sorting and cutting leave the player's own order alone. The
    // e-mails themselves are shared.
    auto emails = Player->Emails;
    // False sorts before true: an unread mail has a key starting with false and comes first, a
    // read one without an answer gives (true, false), an answered one (true, true). The stable
    // sort keeps the former order within each group.
    std::ranges::stable_sort(emails, {},
                             [](const auto& email) { return std::pair(!email->IsUnread(), email->UserAnswered); });
    // Skips the first `offset` mails after sorting. The clamp keeps the range valid: of 3 mails,
    // an offset of 5 leaves none and an offset of -1 leaves all 3.
    emails.erase(emails.begin(), emails.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(emails)));
    return emails;
}

bool Manager::CanShowExtra() {
    const auto& user = CurrentUser();
    return Flags::Any(user.BRC) || Flags::Any(user.NRC) || Flags::Any(user.RC) || Flags::Any(user.SP_CC);
}

// Looks at one of the lists that CanShowExtra accepts, so whenever this is true, that is true as
// well.
bool Manager::CanShowAfterEnding() { return Flags::Any(CurrentUser().RC); }

bool Manager::HasUnlockedValentineContent() {
    // Both an empty value and the default count as nothing unlocked; any other value counts as
    // unlocked.
    const auto& flags = CurrentUser().AE_VD;
    return !flags.empty() && flags != Constants::USER::SAVE::DEFAULT::NPC_CONTENT;
}

// Changes the route in memory and stores nothing. The callback runs before this returns, also when
// there is no live slot to change.
void Manager::SaveMode(const std::string& route, const Action& callback) {
    if (!Player) return;
    if (const auto slot = LiveSlot()) slot->Route = route;
    callback();
}

std::string Manager::GetCurrentRoute() { return LiveSlot() ? LiveSlot()->Route.c_str() : Constants::ROUTES::COMMON_1; }

// Testing mode hides the script, so HasSeenCurrentScript is then false. SetCurrentScript and
// SetIntentionalForfeited do not check the mode and still reach the player's script.
std::shared_ptr<Save::Script> Manager::GetCurrentScript() {
    return Player && !GamePlay::InTestingMode ? Player->CurrentScript : nullptr;
}

void Manager::SetCurrentScript(const std::shared_ptr<Save::Script>& script) {
    if (Player) Player->CurrentScript = script;
}

std::shared_ptr<Save::TextMessage> Manager::GetCurrentTextMessage() {
    return Player && !GamePlay::InTestingMode ? Player->CurrentTextMessage : nullptr;
}

void Manager::SetCurrentTextMessage(const std::shared_ptr<Save::TextMessage>& textMessage) {
    if (Player) Player->CurrentTextMessage = textMessage;
}

bool Manager::HasSeenCurrentScript() { return GetCurrentScript() && GetCurrentScript()->Seen; }

bool Manager::HasCurrentVnScriptBeenSaved() {
    return SubManager::DialogueScriptSystem::VnScriptHasBeenSaved(GetCurrentScript());
}

void Manager::SetIntentionalForfeited(bool forfeited) {
    if (Player && Player->CurrentScript) Player->CurrentScript->SafelySetIntentionalForfeited(forfeited);
}

int Manager::GetMinutesSkipped() { return LiveSlot() ? LiveSlot()->MinutesSkipped : 0; }

DateTime Manager::GetGameLocalStartTime() {
    const auto slot = LiveSlot();
    // A timestamp of 0 means that the slot has no start yet; the current time in the user's time
    // zone then takes its place.
    if (slot && slot->GameStartTimestamp > 0)
        return RealTime::ConvertLocalTimestampToLocalDateTime(slot->GameStartTimestamp);
    return RealTime::GetUtcNow(false) + CurrentUser().GetTimeZone();
}

int Manager::CalculateElapsedDays(bool skipTime) {
    if (!LiveSlot()) return 1;
    // Subtracts dates, not times, so midnight counts and not a span of 24 hours: a game started at
    // 23:50 on the 1st is at day 2 - 1 + 1 = 2 by 00:10 on the 2nd.
    return (Tracker::GetLocalGameTime(skipTime).Date() - GetGameLocalStartTime().Date()).Days() + 1;
}

bool Manager::HasSkippedCommonRoute() { return Player && Player->HasSkippedCommonRoute(); }

bool Manager::HasPlayData() { return Player && Player->HasPlayData(); }

// The total of free and bought slots, not the bought ones alone.
int Manager::GetSaveStatePurchaseCount() { return Constants::SAVE_STATE::FREE_SLOT + CurrentUser().SSPurchased; }

std::map<int, std::shared_ptr<Save::SaveState>> Manager::GetSaveStateMap(bool includeSlotZero) {
    std::map<int, std::shared_ptr<Save::SaveState>> slots;
    if (!Player) return slots;
    for (const auto& slot : Player->SaveStates) {
        // The map is ordered by slot index and shares the slots with the player, so a change made
        // through it reaches them. Should two slots have the same index, the later one stays.
        if (includeSlotZero || slot->Index != 0) slots[slot->Index] = slot;
    }
    return slots;
}

void Manager::BackupSaveStateZero(const Action& success) {
    if (!Player) return;
    // With no live slot there is nothing to back up, which counts as a success so that the
    // caller's flow goes on.
    if (!LiveSlot()) return success();
    // The former backup has to be known before the upload, because its key names tell which stored
    // objects to delete afterwards. It is loaded first when it is not in memory.
    if (Player->BackupSaveState) return UploadSaveStateBackupToCloud(success);
    // The overlay covers the read as well, so that nothing can be tapped between the payment and its backup.
    const Action closeOverlay = Prompts::ShowOverlay("general.processing");
    Player->LoadBackupSaveState([success, closeOverlay] {
        UploadSaveStateBackupToCloud(success);
        closeOverlay();
    });
}

void Manager::UploadSaveStateBackupToCloud(const Action& success) {
    if (!Player) return;
    // Copied by value, since ReplaceBackupSaveState points the player at the new backup before the
    // old key names are used.
    const Save::SaveState former = Player->BackupSaveState ? *Player->BackupSaveState : Save::SaveState();
    const int day = CalculateElapsedDays(true);
    Player->StoreNewSaveStateData(Constants::SAVE_STATE::BACKUP_SLOT, day, [=] {
        // The player may have logged out while the slot was being stored.
        if (!Player) return;
        ReplaceBackupSaveState();
        Loggly::LogNotice(Constants::LOGGLY::NOTICE::SAVE_BACKUP,
                          Text::Format("Day = {0}, Route = {1}", day, GetCurrentRoute()));
        // The old objects go only after the new backup has taken their place, so a store that
        // never completes leaves the former backup as it was.
        Player->SafelyDeleteS3Object(former.PreviousS3KeyName);
        Player->SafelyDeleteS3Object(former.S3KeyName);
        success();
    });
}

void Manager::ReplaceBackupSaveState() {
    if (!Player) return;
    const auto backup = std::ranges::find(Player->SaveStates, Constants::SAVE_STATE::BACKUP_SLOT,
                                          [](const auto& slot) { return slot->Index; });
    // The pointer is copied before the erase below, which invalidates the iterator. Taking the
    // backup out of the list keeps GetSaveStateMap from offering it as an ordinary slot.
    if (backup != Player->SaveStates.end()) Player->BackupSaveState = *backup;
    std::erase(Player->SaveStates, Player->BackupSaveState);
}

}  // namespace Nimbra::Cloud
