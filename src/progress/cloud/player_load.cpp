/*
 * Opens the player's cloud stores and loads the account in a chain of steps, each started from the
 * callback of the one before: user and meta data, time zone, guest list, photos, backup slot, live
 * slot, then unfinished calls and purchases. The login can be stopped through
 * Manager::runLoginProcess or by cancelling the overlay, and the early steps test for this when
 * their answers arrive. The remaining methods fetch single documents on demand. Shared documents
 * pass through ReadShared before the copy in memory takes their content, so that later writes know
 * what was read.
 */
#include "progress/cloud/player.h"

#include <stdexcept>

#include "foundation/config/constants.h"
#include "foundation/data_model/proccesing_data_profile.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/route.h"
#include "interface/component/soft_loading_view.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/cloud/value.h"
#include "platform/device.h"
#include "platform/files.h"
#include "progress/cloud/developer_authentication_credentials.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/cloud/slot_purchase.h"
#include "progress/cloud/sub_manager/time_check_system.h"
#include "web_service/client/server_information.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Files = Platform::Files;
using Control::Extra;
using Control::GamePlay;
using Control::Route;
using Control::UserInterface;
using Platform::Action;
using Platform::Cloud::Document;
using Answer = std::optional<Document>;

constexpr char kDefaultObjectRegion[] = "us-east-1";

/// Throws for a missing document, which makes the query count as failed.
const Document& Required(const Answer& answer) {
    if (!answer) throw std::runtime_error("The document does not exist");
    // Refers into `answer`, so the result must not be kept beyond it.
    return *answer;
}

bool WaitsForNetwork(const Action& retry) {
    if (!Prompts::RetryIfOffline(retry)) return false;
    // The load pauses until the player retries, so the overlay is taken down here.
    UserInterface::SoftLoadingViewOblirerate();
    return true;
}

/// Removes the overlay when the player has cancelled it.
bool WasCancelled() {
    // The check has an effect, since a true answer also removes the overlay. Call it just where
    // the load stops on true.
    const auto overlay = UserInterface::GetShownSoftLoadingView();
    if (!overlay || !overlay->IsCancelled) return false;
    overlay->Oblirerate();
    return true;
}

std::string LifeTimeKey(const std::string& userId, const std::string& scriptName) {
    // User "u1" with script "s2" gives "u1_s2". If either part is empty, the user id stands alone.
    return userId.empty() || scriptName.empty() ? userId : userId + "_" + scriptName;
}

/// What the attributes of the player's shared documents hold. The device's logged id names its writes, for it is
/// the same at every start and tells nothing of the account.
Platform::Cloud::SharedWrites::Kinds SharedKinds() {
    Platform::Cloud::SharedWrites::Kinds kinds{Save::User::Counts(), Save::User::Flags()};
    // The kinds go by attribute name with no table beside them, so a name has one meaning across
    // all shared documents.
    kinds.Flags.insert(Save::LifeTimeChat::Flags().begin(), Save::LifeTimeChat::Flags().end());
    return kinds;
}

/// A record of another script must not lend its content to this one.
template <class Record>
void DropUnlessItHas(const std::string& key, std::shared_ptr<Record>& record) {
    // A record without an SID is kept, as it belongs to no script yet. One with the same key is
    // kept too and takes the new content in place.
    if (!record || (record->SID.IsSet() && record->SID != key)) record = std::make_shared<Record>();
}

}  // namespace

Player::Player(const std::string& userId, const std::shared_ptr<DeveloperAuthenticationCredentials>& credentials,
               const Action& callback, ObjectRegion objectRegion) {
    // Both checks stand before any store is opened, so a refused player leaves nothing open.
    if (!Files::IsPlainPathPart(userId)) throw std::invalid_argument("The user id cannot name a folder");
    if (!credentials || !credentials->Pool) throw std::invalid_argument("There is no cloud identity");

    const std::string& region = GamePlay::ServerInformation->Region;
    documents = credentials->Pool->OpenDocuments(region);
    // Works on top of `documents`, which must therefore be opened first.
    shared = std::make_shared<Platform::Cloud::SharedWrites>(documents, SharedKinds(), Platform::Device::LoggedId());
    // The default object region is a fixed one and does not follow the server's region, which the
    // documents use.
    objects = credentials->Pool->OpenObjects(objectRegion == ObjectRegion::Default ? kDefaultObjectRegion : region);
    // Outside a login the player just has its stores open: nothing is loaded, and `callback` is
    // not called from here.
    if (Manager::runLoginProcess) LoadCloudData(userId, callback);
}

void Player::LoadCloudData(const std::string& userId, const Action& callback) {
    Prompts::ShowOverlay("loading.load_user_data");
    DataModel::Proccesing_Data_Profile::Init();
    const auto loaded = [=, this](const auto&) {
        // A login stopped while the user was loading ends here, and the overlay is removed with
        // it.
        if (!Manager::runLoginProcess) return UserInterface::SoftLoadingViewOblirerate();
        SubManager::TimeCheckSystem::ProcessToChangeTimeZone(
            Guard([=, this] { LoadCloudDataStep2(userId, callback); }));
    };
    // The id is passed along because User gets its content from this load's answer.
    ReloadRemoteUserAsync(loaded, userId);
}

void Player::LoadCloudDataStep2(const std::string& userId, const Action& callback) {
    Prompts::ShowOverlay("loading.load_guest_list");
    const auto loaded = [=, this](const std::shared_ptr<Save::LifeTimeGuest>& stored) {
        if (!Manager::runLoginProcess) return;
        // A player without a stored guest list gets a new one in memory, which is not saved at
        // this point.
        LTGuest = stored ? stored : Save::LifeTimeGuest::MakeFor(*User);
        if (!WasCancelled()) LoadCloudDataStep3(userId, callback);
    };
    const Action again = Guard([=, this] { LoadCloudDataStep2(userId, callback); });
    LoadAsync<Save::LifeTimeGuest>(
        userId, loaded, [again] { Prompts::OfferRetry("general.error_login", again); }, false, true);
}

void Player::LoadCloudDataStep3(const std::string& userId, const Action& callback) {
    Prompts::ShowOverlay("loading.load_photo_data");
    const auto loaded = [=, this](const std::shared_ptr<Save::LifeTimePhoto>& stored) {
        // Stands before any change, so a stopped or cancelled login leaves LTPhoto as it was.
        if (!Manager::runLoginProcess || WasCancelled()) return;
        // The result is not used, so the call matters for its effect alone. Keep it ahead of the
        // lines that build LTPhoto.
        Save::LifeTimePhoto::GetReadyCharacterMaxCount();
        LTPhoto = stored ? Save::LifeTimePhoto::MakeForIfMissing(*User, *stored) : Save::LifeTimePhoto::MakeFor(*User);
        // The save runs beside the login: step 4 starts without waiting for it.
        if (LtpArraySizeRefreshAsync) MultiAttemptSaveAsync(LTPhoto);
        LoadCloudDataStep4(userId, callback);
    };
    const Action again = Guard([=, this] { LoadCloudDataStep3(userId, callback); });
    LoadAsync<Save::LifeTimePhoto>(
        userId, loaded, [again] { Prompts::OfferRetry("general.error_login", again); }, false, true);
}

void Player::LoadCloudDataStep4(const std::string& userId, const Action& callback) {
    Prompts::ShowOverlay("loading.load_save_data");
    // Declared first but run last, after the live slot: kept call records are sent, paid calls are
    // settled, and then purchases are recovered before `callback` is reached.
    const Action finishPurchase = [this, callback] {
        SendKeptCallRecords();
        SettlePaidCalls([callback] { SlotPurchase::Recover(callback); });
    };
    const Action loadLiveSlot = Guard([=, this] { ReloadSaveStateZeroData(userId, finishPurchase); });
    LoadBackupSaveState([this, loadLiveSlot] {
        // With a backup slot at hand, its archive objects are deleted before the live slot is
        // loaded. Without one the live slot is loaded at once.
        if (!BackupSaveState) return loadLiveSlot();
        DeleteBackupS3Objects(loadLiveSlot);
    });
}

void Player::ReloadRemoteUserAsync(const Receiver<Save::User>& success, const std::string& userId) {
    const Action again = Guard([=, this] { ReloadRemoteUserAsync(success, userId); });
    if (WaitsForNetwork(again)) return;

    const auto answered = [=, this](const Answer& answer) {
        // Required throws for a missing document, so neither `shared` nor User is touched in that
        // case, and the query counts as failed.
        ReadShared(Save::User::TABLE, Required(answer));
        // Fills the existing object instead of replacing it, so pointers to the user stay good
        // across a reload.
        User->InitNewUserFromRemoteDocument(Required(answer));
        // The lists of cleared routes are worked out from these flags, so they are refreshed after
        // the user is filled and before `success` can read them.
        Route::RefreshClearRouteList(User->RC);
        Route::RefreshChristmasClearRouteList(User->SP_CC);
        // `success` waits for the meta data as well, so its caller finds User and CloudMetaData
        // both reloaded.
        ReloadRemoteUserMetaAsync([this, success](const auto&) { success(User); }, userId);
    };
    // Passing `again` makes the prompt's retry run this whole method, with its network check,
    // instead of the bare query.
    QueryAsync(Save::User::TABLE.name, Save::User::TABLE.hashKey, userId.empty() ? User->ID.c_str() : userId, answered,
               again);
}

void Player::ReloadRemoteUserMetaAsync(const Receiver<Save::UserMeta>& success, const std::string& userId) {
    const Action again = Guard([=, this] { ReloadRemoteUserMetaAsync(success, userId); });
    if (WaitsForNetwork(again)) return;

    const auto answered = [this, success](const Answer& answer) {
        // Created by the first load and filled anew by later ones.
        if (!CloudMetaData) CloudMetaData = std::make_shared<Save::UserMeta>();
        ReadShared(Save::UserMeta::TABLE, Required(answer));
        CloudMetaData->InitUserMetaDataFromRemoteDocument(Required(answer));
        success(CloudMetaData);
    };
    QueryAsync(Save::UserMeta::TABLE.name, Save::UserMeta::TABLE.hashKey, userId.empty() ? User->ID.c_str() : userId,
               answered, again);
}

void Player::ReloadABS(const Platform::Callback<std::optional<bool>>& success) {
    QueryAsync(Save::User::TABLE.name, Save::User::TABLE.hashKey, User->ID, [this, success](const Answer& answer) {
        if (const auto arrived = Save::User::GetRewardChipState(Required(answer))) return success(arrived);
        // Asks again for as long as the document yields no state, so `success` is not called
        // without one.
        ReloadABS(success);
    });
}

void Player::ReloadRemoteSaveStateAsync(const std::string& hashKey, const Action& callback, const Action& fail) {
    // No `fail` is given to the query, so its failure brings the standard retry prompt. The
    // caller's `fail` serves the storing step.
    QueryAsync(Save::SaveState::TABLE.name, Save::SaveState::TABLE.hashKey, hashKey, [=, this](const Answer& answer) {
        CurrentSaveState =
            answer ? Save::SaveState::InitFromRemoteDocument(*answer) : Save::SaveState::MakeNewGame(*User);
        SaveStateFetchFailCount = 0;
        const Action store = Guard([=, this] { Store({Storage::Persistent::SaveFile::SaveState}, callback, fail); });
        // A new game has no archive to fetch and is stored at once. A loaded slot first gets its
        // archived data, so that the local file is written with it.
        if (!answer) return store();
        SafelyGetRelevantS3SaveData(User->ID, store);
    });
}

void Player::LoadRemoteLifeTimeChatAsync(const std::string& userId, const std::string& scriptName,
                                         const Receiver<Save::LifeTimeChat>& success) {
    if (Prompts::RetryIfOffline(Guard([=, this] { LoadRemoteLifeTimeChatAsync(userId, scriptName, success); }))) return;

    const std::string key = LifeTimeKey(userId, scriptName);
    QueryAsync(Save::LifeTimeChat::TABLE.name, Save::LifeTimeChat::TABLE.hashKey, key, [=, this](const Answer& answer) {
        // Has to run before the sync, which writes into whichever record is in place.
        DropUnlessItHas(key, LTChat);
        if (answer) {
            ReadShared(Save::LifeTimeChat::TABLE, *answer);
            LTChat->SyncWithRemoteDocument(*answer);
            // The list shares the object with LTChat, so a later sync of the same record shows in
            // both.
            LTChats.push_back(LTChat);
        }
        // With nothing stored, the receiver still gets a record: a fresh one, or the one already
        // held for this key or without a key.
        success(LTChat);
    });
}

void Player::LoadRemoteLifeTimePhoneAsync(const std::string& userId, const std::string& scriptName,
                                          const std::string& direction, const Receiver<Save::LifeTimePhone>& success) {
    // The direction follows the key without a separator, so the calls of one script have a
    // document for each direction.
    const std::string key = LifeTimeKey(userId, scriptName) + direction;
    QueryAsync(Save::LifeTimePhone::TABLE.name, Save::LifeTimePhone::TABLE.hashKey, key,
               [=, this](const Answer& answer) {
                   DropUnlessItHas(key, LTCallHistory);
                   if (answer) {
                       ReadShared(Save::LifeTimePhone::TABLE, *answer);
                       LTCallHistory->SyncWithRemoteDocument(*answer);
                       // Calls loaded while in an extra are handed to `success` but not added to
                       // the list.
                       if (!Extra::IsInExtra()) LTCallHistories.push_back(LTCallHistory);
                   }
                   success(LTCallHistory);
               });
}

void Player::LoadSaveStates(const Action& callback, bool needAutoSaveData, const Action& fail) {
    Prompts::ShowOverlay("loading.load_save_data");
    // Emptied at the start, so a second load does not append to the slots of the first.
    SaveStates.clear();

    std::vector<std::string> keys;
    // The upper bound is included. With a count of 3, the keys cover slots 0 to 3 with the auto
    // save and 1 to 3 without it.
    for (int slot = needAutoSaveData ? 0 : 1; slot <= Constants::SAVE_STATE::SLOT_COUNT; ++slot) {
        keys.push_back(Save::SaveState::BuildId(User->ID, slot));
    }
    const auto answered = [this](const Answer& answer) {
        // Empty slots are skipped, so the list may be shorter than `keys`, and a place in it does
        // not tell the slot number.
        if (answer) SaveStates.push_back(Save::SaveState::InitFromRemoteDocument(*answer));
    };
    QueryAllAsync(Save::SaveState::TABLE.name, Save::SaveState::TABLE.hashKey, keys, answered, callback, [fail] {
        UserInterface::SoftLoadingViewOblirerate();
        fail();
    });
}

void Player::LoadBackupSaveState(const Action& callback) {
    constexpr int slot = Constants::SAVE_STATE::BACKUP_SLOT;
    const auto answered = [this, callback](const Answer& answer) {
        // A stored backup comes first. Without one the live slot, if there is any, is copied into
        // the backup slot in memory, and otherwise BackupSaveState stays as it was.
        if (answer) {
            BackupSaveState = Save::SaveState::InitFromRemoteDocument(*answer);
        } else if (const auto& live = CurrentSaveState) {
            BackupSaveState = Save::SaveState::MakeFor(*User, slot, live->Day, live->SlotName, *live);
        }
        // Runs for all three cases, so the caller has to test BackupSaveState. A failed query does
        // not get here but offers a retry.
        callback();
    };
    QueryAsync(Save::SaveState::TABLE.name, Save::SaveState::TABLE.hashKey, Save::SaveState::BuildId(User->ID, slot),
               answered);
}

}  // namespace Nimbra::Cloud::Client
