#pragma once

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/sprite.h"
#include "platform/json.h"
#include "progress/cloud/player.h"

namespace Nimbra::Cloud {

/// How `Manager::ConsumeHourglasses` goes about a spend.
struct SpendOptions {
    bool closeView = true;     ///< Close the spend's overlay after a success.
    bool isPhoneCall = false;  ///< A call keeps the overlay.
    bool buyDays = false;      ///< Pays for the day that `UnlockNextDay` opened; a refusal takes that day back.
    /// The same id is the same payment, which the server takes once; without one, each spend is another.
    std::string requestId;
    /// Names what the spend pays for until the caller has committed it, when no `requestId` is given: the id is kept
    /// on the device under it before the payment is sent, so that the same purchase made again after a kill is paid
    /// for once. The caller forgets it (`KeptRequestIds::Forget`) once what was bought is stored.
    std::string purpose;
};

/// The signed-in session. Without a player the accessors answer a neutral value.
class Manager {
public:
    using Action = Platform::Action;

    static inline std::shared_ptr<Client::DeveloperAuthenticationCredentials> awsCredentials;
    static inline std::shared_ptr<Client::Player> Player;
    static inline bool ShowRewardRecevied = false;
    static inline int Reward = 0;
    static inline bool secondAutoLogin = false;  ///< The player cancelled a login: try no automatic one again.
    static inline bool runLoginProcess = false;  ///< A login is running.
    static inline bool alreadyCrashReporting = false;

    /// True from the mode-select screen on.
    static bool IsLoggedIn() { return loggedIn; }
    static void SetIsLoggedIn(bool value) { loggedIn = value; }

    // Identity and session.

    static std::string GetUserId();
    static std::string GuestIdentifier();
    static std::string GuestPassword();
    static bool IsGuest();
    /// The callback runs once the player's progress is loaded. The credentials fetch a token of their own.
    static void CreateNewPlayer(const std::string& userId, const std::string& token, const Action& callback);
    static void ShowLoginFailAndBackToScene(const std::exception& failure);
    static void Logout();
    static void AwsCredentialsClear();
    static void InitCrashReporting();
    static void SetAccountCreationTime(const Platform::Json& loginReply);
    /// Applies a change to the player in one piece, under its re-entrant lock.
    static void EditPlayerData(const Action& edit);
    static void MarkUserAsUnbanChecked();

    // Player and profile.

    static std::string GetPlayerName();
    /// An unchanged name does nothing, and the callback does not run.
    static void SavePlayerName(const std::string& name, const Action& callback, bool showLoading = true);
    /// Leaves its overlay up for the caller.
    static void SavePlayerTimeZone(const std::string& zone, const Action& callback);
    static Platform::Sprite GetProfilePhoto();
    static void SetProfilePhoto(const Platform::Sprite& photo);
    static bool IsProfilePhotoSet();
    static std::shared_ptr<Save::LifeTimeGuest> GetGuest();
    static std::shared_ptr<Save::LifeTimePhoto> GetPhoto();
    /// The slot's e-mails in inbox order: unread, then unanswered, then the rest.
    static std::vector<std::shared_ptr<Save::Email>> GetGuestEmailsAt(int offset = 0);
    static bool CanShowExtra();
    static bool CanShowAfterEnding();
    static bool HasUnlockedValentineContent();

    // The current slot.

    static void SaveMode(const std::string& route, const Action& callback = {});
    static std::string GetCurrentRoute();
    static std::shared_ptr<Save::Script> GetCurrentScript();
    static void SetCurrentScript(const std::shared_ptr<Save::Script>& script);
    static std::shared_ptr<Save::TextMessage> GetCurrentTextMessage();
    static void SetCurrentTextMessage(const std::shared_ptr<Save::TextMessage>& textMessage);
    static bool HasSeenCurrentScript();
    static bool HasCurrentVnScriptBeenSaved();
    static void SetIntentionalForfeited(bool forfeited);
    static int GetMinutesSkipped();
    static Platform::DateTime GetGameLocalStartTime();
    /// The story day: 1 on the start date, one more at each local midnight.
    static int CalculateElapsedDays(bool skipTime = true);
    static bool HasSkippedCommonRoute();
    static bool HasPlayData();
    static int GetSaveStatePurchaseCount();
    static std::map<int, std::shared_ptr<Save::SaveState>> GetSaveStateMap(bool includeSlotZero = false);

    // The backup slot.

    static void BackupSaveStateZero(const Action& success);
    static void UploadSaveStateBackupToCloud(const Action& success);
    static void ReplaceBackupSaveState();

    // Spending (manager_spending.cpp).

    /// Checks the balance on a fresh user document. A short one shows the need-hourglass popup.
    static void CanConsumeHourglasses(int amount, const Action& success, const Action& fail = {});
    /// Spends through the web service, logs it and, unless a slot is being loaded, backs the live slot up.
    static void ConsumeHourglasses(int amount, const std::string& action, const Action& success,
                                   const Action& fail = {}, SpendOptions options = {});
    static void ConsumeHeartsForHourglass(int hearts, const Action& success, const Action& fail = {});

    // Bought days (manager_days.cpp).

    /// Opens the next day in memory only. Pay for it with `buyDays`, store the slot, then `FinishDayPurchase`.
    static void UnlockNextDay(const Action& callback);
    /// The web client calls this the moment the server has taken a payment, so that a paid day survives a crash.
    static void OnCurrencyUpdateConfirmed(const std::string& action);
    /// Removes the marker of a paid day once the slot is stored.
    static void FinishDayPurchase();
    /// After a purchase was cut off: grants the paid day unless the stored slot holds it already, stores the slot
    /// and removes the marker.
    static void RecoverDayPurchase(const Action& callback);
    static bool HasUnpassedCheckpoint();
    static ChatroomList::Chatrooms FilterRightOuterRooms(const ChatroomList::Chatrooms& before,
                                                         const ChatroomList::Chatrooms& after);
    static void ForceParticipationNewScripts(const ChatroomList::Chatrooms& rooms, bool stopAtCheckpoint,
                                             std::optional<Platform::DateTime> stopDate = std::nullopt);
    static void UnlockRoomsAfterDetermingRoute(const ChatroomList::ChatroomPtr& room,
                                               const std::shared_ptr<Save::Script>& script, const Action& callback);
    static void ForceParticipationScriptsAfterRoute(const ChatroomList::Chatrooms& rooms);

    // Paid unlocks (manager_spending.cpp). For an item that is owned already, only the Valentine and behind-story
    // unlocks run `success`; the others run neither action.

    static void UnlockValentineDay(int cost, int itemIndex, const std::string& type, const std::string& theme,
                                   const Action& success, const Action& fail = {});
    static void UnlockAfterEnding(int cost, int itemIndex, const std::string& type, const std::string& theme,
                                  const Action& success, const Action& fail = {});
    static void UnlockSecretEpisode(int cost, const std::string& type, int index, const Action& success,
                                    const Action& fail = {});
    static void UnlockBehindStoryEpisode(int episodeIndex, int cost, const Action& success, const Action& fail = {});
    static void UnlockSaveSlot(int cost, const Action& success);
    static void UnlockSpecialItem(int itemIndex, int cost, const Action& success, const Action& fail = {});
    static void UnlockDeepStoryMode(int cost, const Action& success, const Action& fail = {});
    static void UnlockAnotherStoryMode(int cost, const Action& success, const Action& fail = {});
    static void UnlockSorelStoryMode(int cost, int balanceBefore, const Action& success);

private:
    static void MarkDayAsPaid();
    static void TakeBackUnpaidDay();
    /// Notes the day's payment with the id of its request before it is sent; nothing when that cannot be stored.
    static std::optional<std::string> OpenDayPayment(int price);

    static inline bool loggedIn = false;
};

}  // namespace Nimbra::Cloud
