#include "progress/cloud/player.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/player_prefs.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/prompts.h"
#include "progress/real_time/data_arbiter.h"
#include "progress/storage/persistent/arbiter.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/native/manager.h"
#include "web_service/native/photo/control.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Text = Platform::Text;
using Control::Level;
using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Platform::StoredSettings;
using Threading::MainThread;
using Notifications = Native::PushNotificationManager;
using SaveFiles = Storage::Persistent::Arbiter;

/// Some of the slot's files: how they are written and checked, and their number in the failure text.
struct FileGroup {
    SaveFiles::Message (*write)(bool toCopy);
    bool (*isIntact)(bool copy);
    int number;
};

constexpr FileGroup kAllFiles{SaveFiles::SaveAllData, SaveFiles::IsArchiveIntegrityMaintained, 0};
constexpr FileGroup kTextMessages{SaveFiles::SaveTextMessage, SaveFiles::IsTextMessageArchiveIntegrityMaintained, 1};
constexpr FileGroup kPhoneCalls{SaveFiles::SavePhoneCalls, SaveFiles::IsPhoneCallArchiveIntegrityMaintained, 2};
constexpr FileGroup kScripts{SaveFiles::SaveScripts, SaveFiles::IsScriptArchiveIntegrityMaintained, 3};
constexpr FileGroup kEmails{SaveFiles::SaveEmails, SaveFiles::IsEmailArchiveIntegrityMaintained, 4};
constexpr FileGroup kHeart{SaveFiles::SaveHeart, SaveFiles::IsHeartArchiveIntegrityMaintained, 5};
constexpr FileGroup kSaveState{SaveFiles::SaveSaveState, SaveFiles::IsSaveStateArchiveIntegrityMaintained, 6};

void Verify(const FileGroup& group, const Action& success, const Action& again) {
    if (group.isIntact(false) && group.isIntact(true)) return success();
    UserInterface::ShowRetryPopup(Translation::Get("general.save_failed") + Text::Format("({0})", group.number), again);
}

void Store(const Player& player, const FileGroup& group, const Action& success) {
    const Action again = player.Guard([&player, group, success] { Store(player, group, success); });
    for (const bool toCopy : {true, false}) {
        if (const auto failure = group.write(toCopy)) {
            UserInterface::ShowRetryPopup(*failure, again);
            return;
        }
    }
    Verify(group, success, again);
}

void DeleteCloudData(Player& player, const std::vector<Platform::Cloud::ObjectEntry>& archives) {
    std::vector<std::string> keys;
    for (const auto& archive : archives) keys.push_back(archive.Key);
    if (!keys.empty()) player.DeleteS3Objects(keys);

    const std::string userId = player.User->ID;
    player.DeleteAsync<Save::LifeTimeGuest>(userId);
    player.DeleteAsync<Save::LifeTimePhoto>(userId);
    if (player.LTChat && !player.LTChat->SID.empty()) player.DeleteAsync<Save::LifeTimeChat>(player.LTChat->SID);
    for (int slot = 0; slot <= Constants::SAVE_STATE::SLOT_COUNT; ++slot) {
        player.DeleteAsync<Save::SaveState>(Save::SaveState::BuildId(userId, slot));
    }
    player.ClearSlotRecords();
    WebService::SessionArbiter::DeleteData();

    const auto deleted = [] { Level::LoadLogin(false); };
    player.DeleteAsync<Save::User>(userId, deleted, [] {
        UserInterface::SoftLoadingViewOblirerate();
        Prompts::Tell("general.error_network");
    });
}

}  // namespace

void Player::StoreCurrentSaveState(const Action& success) { Store(*this, kAllFiles, success); }
void Player::StoreTextMessages(const Action& success) { Store(*this, kTextMessages, success); }
void Player::StorePhoneCalls(const Action& success) { Store(*this, kPhoneCalls, success); }
void Player::StoreScripts(const Action& success) { Store(*this, kScripts, success); }
void Player::StoreEmails(const Action& success) { Store(*this, kEmails, success); }
void Player::StoreHeart(const Action& success) { Store(*this, kHeart, success); }

void Player::StoreSaveState(const Action& success, const Action& fail) {
    const Action again = Guard([this, success] { StoreSaveState(success); });
    if (kSaveState.write(true) && fail) return fail();
    const auto failure = kSaveState.write(false);
    if (!failure) return Verify(kSaveState, success, again);
    if (fail) return fail();
    UserInterface::ShowRetryPopup(*failure, again);
}

void Player::StoreEmailsIfNeedSave(const Action& success) {
    if (!EmailIsDirty) return success();
    StoreEmails([this, success] {
        EmailIsDirty = false;
        success();
    });
}

void Player::SaveIfDirty(const Action& success) {
    if (!UserIsDirty) return MainThread::EnqueueAction(Guard(success));
    MultiAttemptSaveAsync(User, [this, success] {
        UserIsDirty = false;
        success();
    });
}

void Player::DeleteAccountAndData() {
    const std::string locale = StoredSettings::GetString(Constants::SETTING::PREFS::LOCALE);
    Notifications::CancelAllNotifications();
    Native::Photo::Control::DeleteFromDisk(BuildLocalProfilePhotoPath());
    StoredSettings::DeleteAll();
    Utility::PlayerPrefs::SetString(Constants::SETTING::PREFS::LOCALE, locale);
    Nimbra::RealTime::DataArbiter::ResetShownItems();
    SaveFiles::DeleteAllData();
    GetS3ObjectsAsync(BuildUserS3Prefix(), [this](const auto& archives) { DeleteCloudData(*this, archives); });
}

std::string Player::BuildLocalProfilePhotoPath() const { return DoGetLocalProfileUserPhotoPath() + "/img.png"; }

std::string Player::DoGetLocalProfileUserPhotoPath() const {
    return Native::Manager::GetExternalPersistentPath() + "/" + Constants::STORAGE::PERSISTENT::PHOTO::PATH + "/" +
           User->ID;
}

}  // namespace Nimbra::Cloud::Client
