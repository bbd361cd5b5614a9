#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/config/story_constants.h"
#include "platform/action.h"
#include "platform/engine/routine.h"
#include "platform/json.h"
#include "web_service/event/cloud_event.h"
#include "web_service/event/event_announcement.h"

namespace Nimbra::WebService {

/// The client of the game server and the information server. Every operation is a routine that sends its request
/// when it first runs: start it on a screen, or queue it on the dispatcher to outlive the scene.
class WebBase {
public:
    using Action = Platform::Action;
    using Routine = Platform::Routine;
    using Outcome = Platform::Callback<bool>;

    static constexpr char LOGIN_DEFAULT_KEY_BANNED[] = "banned";
    static constexpr char LOGIN_DEFAULT_KEY_CODE[] = "code";
    static constexpr char LOGIN_KEY_TERMS_CHECK[] = "terms_check";
    static constexpr char REGISTER_DEFAULT_KEY_FREE_HOUR_GLASSES[] = "fhg";

    virtual ~WebBase() = default;

    // What each edition answers in its own way. The routines of this class wait one frame and report nothing.

    virtual std::string BASE_URL() const { return baseUrl; }
    virtual void SetBASE_URL(std::string url) { baseUrl = std::move(url); }
    virtual std::string INFO_BASE_URL() const { return infoBaseUrl; }
    virtual void SetINFO_BASE_URL(std::string url) { infoBaseUrl = std::move(url); }
    virtual std::string DEVELOPER_PROVIDER_NAME() const { return developerProviderName; }
    virtual void SetDEVELOPER_PROVIDER_NAME(std::string name) { developerProviderName = std::move(name); }

    virtual std::string GetEncryptSession(const std::string& sessionId);
    virtual Routine PostEmailUpdate(std::string userId, std::string newEmail, Action success, Action fail);
    virtual Routine PostEmailUpdate(std::string email, std::string newEmail, std::string password, Action success,
                                    Action fail);
    virtual Routine PostLogin(std::string email, std::string password, std::string lang);
    virtual Routine PostLogin(std::string email, std::string userId, int isGuest);
    virtual Routine PostAutologin(std::string email, std::string sessionId, std::string lang);
    virtual Routine PostGuestLogin(std::string lang);
    virtual Routine PostGuestRegister(std::string newEmail, std::string newPassword, Action success, Action fail);
    virtual Routine PostRegister(std::string email, std::string password, std::string lang, int isGuest,
                                 Action success);
    virtual Routine PostPasswordForgot(std::string email, Action success, Action fail);
    virtual void SetServerInfomation();
    virtual Routine PostPasswordUpdate(std::string email, std::string password, std::string newPassword, Action success,
                                       Action fail);
    virtual Routine PostDeleteAccount(std::string email, std::string password, Action success, Action fail);
    virtual Routine UpdateUserCurrency(int hgCnt, int heartCnt, std::string actionKind, Action success, Action fail,
                                       int retryCnt, std::string requestId = {});
    virtual Routine IngameActiveEventChecker(Platform::Callback<const Event::EventAnnouncement&> action);
    /// The short form: the event list and the notice popup.
    virtual Routine IngameActiveEventChecker(Platform::Callback<const Platform::Json&, const std::string&> action);
    virtual Routine PostTermsRefresh(std::string email, Action success, Action fail);
    virtual void LoginContinue(const std::string& email, const std::string& replyText);

    // Network and reply checks.

    bool IsNetWorkConnected() const;
    bool IsNetWorkConnectedAndPopup() const;
    /// Offline, a retry popup runs the action without checking again.
    bool IsNetWorkConnectedAndPopupAction(Action action) const;
    /// Runs the action once the device is online, after as many retries as that takes.
    void RetryNetworkConnectCheck(Action success) const;
    std::string GetUUID() const;
    /// Whether the terms must be shown. A parsed reply without the key says yes, a reply text without it no.
    static bool HasTermsCheckPassed(const Platform::Json& reply);
    static bool HasTermsCheckPassed(const std::string& replyText);

    // Unlocks paid with hourglasses. On success the new balance and ownership are in the user document in memory.

    Routine OpenAfterEnding(Outcome action, int cost, int itemIndex);
    Routine OpenAnotherStory(Outcome action, int cost);
    Routine OpenDeepStory(Outcome action, int cost);
    Routine OpenNerithBehindStory(Outcome action, int episodeIndex, int cost);
    Routine OpenSeasonal(Outcome action, int cost, int itemIndex, int photoIndex);
    Routine OpenSecretEpisode(Outcome action, std::string episodeType, int episodeIndex, int cost);
    Routine OpenSpecialItem(Outcome action, int itemIndex, int cost);
    Routine OpenTolvekAfter(Outcome action, int cost, int chatroomIndex, std::string AE_V_S_G);
    Routine OpenValentineDay(Outcome action, int itemIndex, int cost);
    Routine ResetTolvekAfter(Outcome action, int cost);
    Routine UnLockSaveSlot(Outcome action, int cost);
    /// Gives back the spend that `spendRequestId` named, if the server took it, under an id of its own kept until
    /// the answer: `done` gets the hourglasses given back, and nothing when there was no answer.
    Routine RefundSpend(std::string spendRequestId, Platform::Callback<std::optional<int>> done);
    /// False when the result says that the balance did not suffice.
    static bool CheckHourglassCost(const std::string& resultText);

    // Rewards and events.

    /// A negative `maxRetries` retries without limit.
    Routine SpaceChipRewardUpdate(Outcome action, int hourglasses, int hearts, std::string SST, bool ASS, bool ABS,
                                  int maxRetries);
    Routine UpdateRewardProvide(Outcome action);
    Routine ProvideEventItem(int eventCode, Outcome action);
    /// The action gets false when the server does not answer.
    Routine GetServerEventStatusByCode(Constants::EVENT::CODE code, Outcome action);
    /// The action gets null when there is no such event.
    Routine GetTitleImageEventInfo(Platform::Callback<std::shared_ptr<Event::CloudEvent>> action);

private:
    std::string baseUrl;
    std::string infoBaseUrl;
    std::string developerProviderName;
};

}  // namespace Nimbra::WebService
