#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/structure/auto_change_resource_information.h"
#include "foundation/timeline_fwd.h"
#include "platform/action.h"
#include "platform/cloud/document_store.h"
#include "platform/cloud/object_store.h"
#include "platform/cloud/shared_writes.h"
#include "platform/date_time.h"
#include "platform/owner.h"
#include "progress/cloud/save/email.h"
#include "progress/cloud/save/heart.h"
#include "progress/cloud/save/life_time_chat.h"
#include "progress/cloud/save/life_time_guest.h"
#include "progress/cloud/save/life_time_phone.h"
#include "progress/cloud/save/life_time_photo.h"
#include "progress/cloud/save/phone_call.h"
#include "progress/cloud/save/save_state.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/save/text_message.h"
#include "progress/cloud/save/user.h"
#include "progress/cloud/save/user_meta.h"
#include "progress/storage/persistent/file_set.h"

namespace Nimbra::Cloud::Client {

class DeveloperAuthenticationCredentials;
class MetaData;

/// The whole progress of the signed-in user, and the only gateway to the cloud stores and the save files.
/// Everything runs on the main thread. Answers that arrive after the player is gone are dropped.
class Player : public Platform::Owner {
public:
    using Action = Platform::Action;
    template <class T>
    using Receiver = Platform::Callback<std::shared_ptr<T>>;
    using DocumentReceiver = Platform::Callback<const std::optional<Platform::Cloud::Document>&>;
    using BytesReceiver = Platform::Callback<const std::optional<std::string>&>;

    /// The region of the object store: the global edition's fixed one, or that of the server information.
    enum class ObjectRegion { Default, ServerInformation };

    /// An empty player without cloud stores.
    Player() = default;
    /// Starts the login load while `Manager::runLoginProcess` is set; the callback runs at its end.
    /// Throws for a user id that cannot name a folder.
    Player(const std::string& userId, const std::shared_ptr<DeveloperAuthenticationCredentials>& credentials,
           const Action& callback, ObjectRegion objectRegion = ObjectRegion::Default);

    std::shared_ptr<Save::User> User = std::make_shared<Save::User>();
    std::shared_ptr<Save::UserMeta> CloudMetaData = std::make_shared<Save::UserMeta>();
    std::shared_ptr<Client::MetaData> MetaData;
    std::shared_ptr<Save::Heart> Heart = Save::Heart::MakeFor();  ///< Never null.
    std::vector<std::shared_ptr<Save::SaveState>> SaveStates;
    std::shared_ptr<Save::SaveState> CurrentSaveState;
    std::shared_ptr<Save::SaveState> BackupSaveState;
    std::vector<std::shared_ptr<Save::Script>> Scripts;
    std::vector<std::shared_ptr<Save::TextMessage>> TextMessages;
    std::vector<std::shared_ptr<Save::Email>> Emails;
    std::vector<std::shared_ptr<Save::PhoneCall>> CallHistory;
    std::shared_ptr<Save::Script> CurrentScript;
    std::shared_ptr<Save::TextMessage> CurrentTextMessage;
    std::shared_ptr<Save::LifeTimeGuest> LTGuest;
    std::shared_ptr<Save::LifeTimePhoto> LTPhoto;
    std::shared_ptr<Save::LifeTimeChat> LTChat = std::make_shared<Save::LifeTimeChat>();
    std::vector<std::shared_ptr<Save::LifeTimeChat>> LTChats;
    std::shared_ptr<Save::LifeTimePhone> LTCallHistory = std::make_shared<Save::LifeTimePhone>();
    std::vector<std::shared_ptr<Save::LifeTimePhone>> LTCallHistories;
    std::vector<std::string> ClearOriginRoutes;
    std::vector<std::string> ChristmasClearRoutes;
    Platform::DateTime AccountCraeteTime;
    std::string BranchScript;  ///< The script that a visual-novel branch actually played.
    bool UserIsDirty = false;
    bool EmailIsDirty = false;
    /// The guest count that the developer's cheat scene sets. It is not stored.
    int GuestCounts = 0;
    bool LtpArraySizeRefreshAsync = false;
    int SaveStateFetchFailCount = 0;
    static inline int FatchingErrorCount = 0;

    // Documents (player_documents.cpp).

    void SaveAsync(const std::shared_ptr<const Save::CloudDocument>& unit, const Action& success = {},
                   const Action& fail = {});
    /// Offers a retry after each failure, and saves the document as it is at that moment.
    void MultiAttemptSaveAsync(const std::shared_ptr<const Save::CloudDocument>& unit, const Action& success = {});
    /// The same, where the store still holds the revision of the document that was last read; where another writer
    /// has written it since, nothing is written and `changed` runs, to read again and work the change out afresh.
    void MultiAttemptSaveIfUnchanged(const std::shared_ptr<const Save::CloudDocument>& unit, const Action& success,
                                     const Action& changed);
    /// These attributes of the user document hold what the store holds, as the web service's answer told.
    void UserTookFromService(const std::vector<std::string>& attributes);
    /// Whether the copy of the user document reflects a later write than the one of this revision, and so holds what
    /// that write held and what others wrote since.
    bool UserReflectsLaterThan(int64_t revision) const;
    /// The callback gets null when no document has the key. With `isHeldCopy` the callback makes the document the
    /// player's copy, which later writes then work out their changes from.
    template <class T>
    void LoadAsync(const std::string& key, const Receiver<T>& callback, const Action& fail = {},
                   bool showErrorMessage = true, bool isHeldCopy = false) {
        const auto parse = [callback](const std::optional<Platform::Cloud::Document>& document) -> Action {
            return [callback, unit = document ? T::InitFromRemoteDocument(*document) : nullptr] { callback(unit); };
        };
        LoadDocument(T::TABLE, key, parse, fail, showErrorMessage, isHeldCopy);
    }
    template <class T>
    void DeleteAsync(const std::string& hashKey, const Action& success = {}, const Action& fail = {}) {
        DeleteDocument(T::TABLE, hashKey, success, fail);
    }
    /// A failure, or an exception out of `success`, shows the retry popup. Its button runs `fail`, or without one
    /// the query again.
    void QueryAsync(const std::string& tableName, const std::string& primaryKey, const std::string& hashKey,
                    const DocumentReceiver& success, const Action& fail = {});
    /// `each` runs once a key, then `success`. After too many retries the batch gives up and runs `fail` once.
    void QueryAllAsync(const std::string& tableName, const std::string& primaryKey,
                       const std::vector<std::string>& hashKeys, const DocumentReceiver& each, const Action& success,
                       const Action& fail = {});
    static void HandleError(const std::string& message);

    // The login load and later reads (player_load.cpp).

    void LoadCloudData(const std::string& userId, const Action& callback);
    void LoadCloudDataStep2(const std::string& userId, const Action& callback);
    void LoadCloudDataStep3(const std::string& userId, const Action& callback);
    void LoadCloudDataStep4(const std::string& userId, const Action& callback);
    /// Reads "User" and "UserMeta" into the held objects.
    void ReloadRemoteUserAsync(const Receiver<Save::User>& success, const std::string& userId = {});
    void ReloadRemoteUserMetaAsync(const Receiver<Save::UserMeta>& success, const std::string& userId = {});
    void ReloadABS(const Platform::Callback<std::optional<bool>>& success);
    void ReloadRemoteSaveStateAsync(const std::string& hashKey, const Action& callback, const Action& fail = {});
    void LoadRemoteLifeTimeChatAsync(const std::string& userId, const std::string& scriptName,
                                     const Receiver<Save::LifeTimeChat>& success);
    void LoadRemoteLifeTimePhoneAsync(const std::string& userId, const std::string& scriptName,
                                      const std::string& direction, const Receiver<Save::LifeTimePhone>& success);
    /// Leaves its overlay up for the caller. When the batch gives up, the overlay is removed and `fail` runs.
    void LoadSaveStates(const Action& callback, bool needAutoSaveData = false, const Action& fail = {});
    void LoadBackupSaveState(const Action& callback);

    // Storing the live slot, and the account (player_store.cpp).

    /// Commits the files that one action changed as one set, into the copy folder and then into the save folder, and
    /// checks that both hold the whole set. A write that fails calls `fail` where it is given, and else offers a retry,
    /// as a check that fails does.
    void Store(Storage::Persistent::FileSet changed, const Action& success = {}, const Action& fail = {});
    /// Writes all six files of the live slot.
    void StoreCurrentSaveState(const Action& success = {});
    /// Commits a call heard, then saves the service's record of the calls heard. The record is kept on the device
    /// before the commit, and sent again at each start until the service has it.
    void StoreCall(const Save::PhoneCall& call, const std::shared_ptr<Save::LifeTimePhone>& record,
                   const Action& success);
    /// Sends the call records that the service may not have, those of the calls that the live slot holds.
    void SendKeptCallRecords();
    /// How often the live slot holds that call as heard.
    int TimesHeard(const std::string& script, const std::string& section, const std::string& participant) const;
    /// Settles the calls paid for and not stored, as after a kill: one heard since is done, and one never heard is
    /// given back through the server, and the player told so. A payment that the server does not answer about waits
    /// for the next start.
    void SettlePaidCalls(const Action& callback);
    /// What the main menu tells the player when it next opens, such as a price given back at the start.
    std::string NoticeAtMenu;
    void StoreEmailsIfNeedSave(const Action& success = {});
    void SaveIfDirty(const Action& success = {});
    void DeleteAccountAndData();
    std::string BuildLocalProfilePhotoPath() const;
    std::string DoGetLocalProfileUserPhotoPath() const;

    // Hearts and currency (player_hearts.cpp).

    /// Returns the sum of the quantities that counted. Saves nothing. Without `addsToLifetime` the lifetime hearts
    /// stay as they are, for a commit whose request has given them to the server.
    int IncrementHearts(const std::vector<Storage::Temporary::Heart>& hearts, bool addsToLifetime = true);
    /// What IncrementHearts adds to the lifetime hearts.
    static int LifetimeHearts(const std::vector<Storage::Temporary::Heart>& hearts);
    /// Has the server add those to the lifetime hearts, under the id that KeptRequestIds keeps for `purpose` until the
    /// caller's commit forgets it, so that the same change made again after a kill or a failed save counts once.
    /// Offers to try again until the server has answered.
    void CreditLifetimeHearts(const std::string& purpose, const std::vector<Storage::Temporary::Heart>& hearts,
                              const Action& continuation);
    /// Asks the server to change the balances, and reloads them. The same `requestId` is the same change, which the
    /// server makes once; without one, each call is another change.
    void UpdateCurrency(int hourglassChange, const std::string& action, const Action& success = {},
                        const Action& fail = {}, int heartChange = 0, const std::string& requestId = {});

    // Endings and starting over (player_endings.cpp).

    /// Retries until the ending is saved, so `fail` never runs.
    void UpdateEnding(const std::string& scriptName, const std::string& character, const std::string& endType,
                      const Action& success, const Action& fail = {});
    void SetOriginalEnding(const std::string& scriptName, const std::string& character, const std::string& endType);
    void GoodOrNormalEndingRewrite(const std::string& endType, std::string flags, int position);
    void BadEndingRewrite(const std::string& flags, int position, const std::string& character,
                          const std::string& scriptName);
    void SetChristmasEnding();
    void SetIvrelAfterEnding();
    void SetAprilFoolsEnding();
    void ShowAdditionalContentsPopup(const std::shared_ptr<Save::User>& oldData, const Action& callback);
    void ResetProgress(const Action& success, const std::string& route = "c1", bool closeOverlay = true);
    /// Empties the chat, text-message, e-mail and call records and the hearts, in memory.
    void ClearSlotRecords();

    // Records, routes and the schedule position (player_queries.cpp).

    /// Replays and event scripts add no record.
    void AppendScript(const std::shared_ptr<Save::Script>& script);
    void AppendTextMessage(const std::shared_ptr<Save::TextMessage>& textMessage);
    void DetachScript(const std::shared_ptr<Save::Script>& script);
    void DetachFindScript(const std::string& scriptName);
    void RemoveExtraScript();
    void SetAbsentChatroom();
    std::shared_ptr<Save::Script> GetCloudScriptByChatroom(const ChatroomList::ChatroomPtr& room) const;
    std::shared_ptr<Save::Script> GetCloudScriptByChatroom(const ChatroomList::Chatroom& room) const;
    bool HasSeenChatroom(const ChatroomList::ChatroomPtr& room) const;
    bool HasParticipatedInChatroom(const ChatroomList::ChatroomPtr& room) const;
    bool HasParticipatedInChatroom(const ChatroomList::Chatroom& room) const;
    bool HasCallByChatroom(const ChatroomList::ChatroomPtr& room) const;
    std::vector<std::string> GetScriptSections(const std::string& scriptName) const;
    bool HasCloudSaveDataFor(const std::string& scriptName, const std::string& section) const;
    bool HasPlayData() const { return !Scripts.empty() || !TextMessages.empty(); }
    bool CanSeeStorySelect() const { return Scripts.empty(); }
    bool IsPrologue() const;
    bool CanForfeitRoom() const;
    static std::optional<std::string> GetLatestUnlockedArchiveSection(const Archive::Script& script,
                                                                      const ChatroomList::Chatrooms& rooms);
    bool IsNormalRoute() const;
    bool IsCommonRoute() const;
    bool IsSameRoute(const std::string& route) const;
    bool HasSkippedCommonRoute() const;
    bool IsAnotherStory() const;
    bool IsIvrelAfter() const;
    std::vector<std::string> FindStoryGroup() const;
    std::vector<std::string> FindCommonGroup() const;
    bool CanSkipCasualCommonRoute() const;
    bool CanSkipDeepCommonRoute() const;
    bool CanSkipAnotherCommonRoute() const;
    bool IsClearedSpecialRoute(const std::string& route) const;
    int GetThisDay() const;
    std::string GetThisSection() const;
    /// The room's position among the rooms of its day; -1 when it has none.
    int GetClearedSection(const ChatroomList::ChatroomPtr& room) const;
    static int GetLastSectionForSpecial(const ChatroomList::Chatrooms& rooms);
    Config::Structure::AutoChangeResourceInformation GetAutoChangeResourceInformation(const std::string& name) const;
    bool IsGuestPlayer() const;
    std::string GetUserUniqueId() const;

    // Lifetime unlocks and guest e-mails (player_unlocks.cpp).

    void UnlockLifeTimeChatsAsync(const std::string& scriptName, std::vector<std::string> selects, bool participation,
                                  const Action& success = {});
    static Save::LifeTimeChat& SaveVNStatus(Save::LifeTimeChat& record);
    static Save::LifeTimeChat& SaveParticipationStatus(int position, bool participation, Save::LifeTimeChat& record);
    static std::string GetClearedID(const std::string& selectionId);
    void UnlockLifeTimeGuestsByIds(const std::vector<int>& guests);
    /// Changes the document in memory; call `SaveIfGuestDirty` from `success`.
    void SaveLifeTimeGuest(int guestIndex, bool participation, bool reward, const Action& success = {});
    void SaveLifeTimeGuest(const std::string& guestName, bool participation, bool reward, const Action& success = {});
    /// The callback runs only when something was saved.
    void SaveIfGuestDirty(const Action& callback = {});
    bool GetLifeTimeGuestRewardState(const std::string& guestName) const;
    /// Returns the number of e-mails added.
    int UnlockEmailsByGuestIds(const std::vector<int>& guests);
    bool HasEmailAt(int guestIndex) const;
    /// The e-mails whose guest comes to the party. Each is decided once.
    std::vector<std::shared_ptr<Save::Email>> BuildGoodRatedEmails();
    void ModifyResponseTimesAndRescheduleEmails(int days);
    void UnlockPhotosAsync(const std::vector<std::string>& names, const Action& callback = {});
    void UpdatePhotoStatus(int status, int index, const std::string& albumType);
    void LoadLifeTimePhoto();

    // The object store (player_objects.cpp).

    void PostS3Async(const std::string& localPath, const std::string& key, const Action& success = {},
                     const Action& fail = {});
    /// Any failure gives no bytes.
    void GetS3ObjectAsync(const std::string& key, const BytesReceiver& callback);
    void GetS3ObjectsAsync(const std::string& prefix,
                           const Platform::Callback<const std::vector<Platform::Cloud::ObjectEntry>&>& success);
    void DeleteS3Object(const std::string& key, const Action& success = {}, const Action& fail = {});
    void DeleteS3Objects(std::vector<std::string> keys, const Action& success = {}, const Action& fail = {});
    /// Deletes the object only when no slot names it any longer.
    void SafelyDeleteS3Object(const std::string& key, const Action& success = {}, const Action& fail = {},
                              const std::shared_ptr<Save::SaveState>& ignoredSlot = nullptr,
                              bool ignoreCurrent = false);
    /// Ends with the separator, so that it takes in no other user.
    std::string BuildUserS3Prefix() const;
    std::string ResolveS3KeyName() const;
    std::string ResolvePreviousS3KeyName() const;
    void EnsureS3SizeIntegrity(const std::string& localPath, const std::string& key, const Action& success,
                               const Action& fail);
    /// The same for a download of `size` bytes.
    void EnsureS3SizeIntegrity(std::size_t size, const std::string& key, const Action& success, const Action& fail);
    void DeleteBackupS3Objects(const Action& success);
    /// A slot save cut off between its upload and its record leaves an archive that no slot names. Removes those of the
    /// numbered slots that are an hour old, once their slot's record, read afresh, names neither. Quietly: a failure
    /// leaves them for the next time.
    void RemoveUnnamedSlotArchives();

    // Whole slots (player_slots.cpp).

    void StoreNewSaveStateData(int index, int elapsedDays, const Action& success = {});
    void ZipSaveDataOnDisk(const Platform::Callback<const std::string&>& success);
    void PostS3StoredNewSaveStateData(int index, int elapsedDays, const std::string& archivePath,
                                      const std::string& key, const std::shared_ptr<Save::SaveState>& slot,
                                      const Action& success);
    void OverwriteExistingSaveStateData(const std::shared_ptr<Save::SaveState>& existing, int elapsedDays,
                                        const Action& success = {});
    void DeleteExistingSaveState(const std::shared_ptr<Save::SaveState>& slot, const Action& callback = {});
    static void StoreBackupSaveState(const Action& success = {}, const Action& fail = {});
    /// `FetchSaveStateData`, then `OrganizeSaveDataAfterLoading`.
    void LoadSaveStateData(const std::shared_ptr<Save::SaveState>& slot, const Action& callback,
                           const Action& cancelled = {});
    /// Downloads a slot's archive and proves that it unpacks, without touching the live game: a paid load spends
    /// between this and `OrganizeSaveDataAfterLoading`. A failure removes the overlay and offers retry or cancel,
    /// which runs `cancelled`.
    void FetchSaveStateData(const std::shared_ptr<Save::SaveState>& slot,
                            const Platform::Callback<const std::string&>& success, const Action& cancelled = {});
    /// Makes the archive the live game. The save folder changes in one step, so a crash leaves one game or the other.
    void OrganizeSaveDataAfterLoading(const std::string& archive, const std::shared_ptr<Save::SaveState>& slot,
                                      const Action& callback);
    void EnsureZeroSaveStateOnLoad(const Save::SaveState& slot);
    void LoadDiskData(bool withSaveState);

    // Files that fail their checks in both folders (player_recovery.cpp).

    /// Tells the player, sets the files aside and offers the backup slot, the cloud slots and a new game.
    void RecoverDamagedSaveData(const Action& callback);
    void OfferWhatRemains(const Action& callback);

    // The live slot at sign-in (player_sign_in.cpp).

    void ReloadSaveStateZeroData(const std::string& userId, const Action& callback);
    void RemoteDataFetchRetry(const std::string& userId, const Action& callback);
    void SafelyGetRelevantS3SaveData(const std::string& userId, const Action& callback);
    void ShowSaveStateRetryOptions(const std::string& userId, const std::string& key, const std::string& previousKey,
                                   const std::string& legacyKey, const Action& callback);
    void StartOverPrograss(const std::string& legacyKey, const Action& callback);
    /// `damaged` runs in place of `success` for an archive that does not unpack; the local files then stay.
    void WriteLocalSaveFromRemote(const std::optional<std::string>& archive, const Action& success,
                                  const Action& damaged);

private:
    using DocumentParser = std::function<Action(const std::optional<Platform::Cloud::Document>&)>;

    void LoadDocument(Save::Table table, const std::string& key, const DocumentParser& parse, const Action& fail,
                      bool showErrorMessage, bool isHeldCopy);
    void DeleteDocument(Save::Table table, const std::string& key, const Action& success, const Action& fail);
    /// `QueryAsync` up to its retry popup: a failure is logged, and then `failed` runs.
    void QueryLogged(const std::string& tableName, const std::string& primaryKey, const std::string& hashKey,
                     const DocumentReceiver& success, const Action& failed);
    /// Writes a document that more than one writer changes (see SharedWrites).
    void WriteShared(const std::shared_ptr<const Save::CloudDocument>& unit,
                     Platform::Cloud::SharedWrites::OnConflict onConflict,
                     const Platform::Callback<const Platform::Cloud::Status&>& done);
    /// The document that the player's copy of it now reflects, as read from the store.
    void ReadShared(const Save::Table& table, const Platform::Cloud::Document& document);

    std::shared_ptr<Platform::Cloud::DocumentStore> documents;
    std::shared_ptr<Platform::Cloud::SharedWrites> shared;
    std::shared_ptr<Platform::Cloud::ObjectStore> objects;
    bool guestIsDirty = false;
};

}  // namespace Nimbra::Cloud::Client
