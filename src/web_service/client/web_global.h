#pragma once

#include <optional>

#include "web_service/client/web_base.h"
#include "web_service/client/web_request.h"
#include "web_service/client/web_service_constants.h"

namespace Nimbra::WebService {

/// The web client of the global edition.
class WebGlobal : public WebBase {
public:
    enum class LoginServiceUnavailableMessageType {
        ContactYourNetworkAdministrator = 1,
        AuthVerificationFailed,
        AuthVerificationError,
        WebRequestResultError,
        ResponseTextError
    };

    using WebBase::IngameActiveEventChecker;
    using WebBase::PostEmailUpdate;
    using WebBase::PostLogin;

    std::string BASE_URL() const override;
    std::string INFO_BASE_URL() const override;
    std::string DEVELOPER_PROVIDER_NAME() const override;
    std::string GetEncryptSession(const std::string& sessionId) override;
    void SetServerInfomation() override;

    // Signing in (web_global_login.cpp). These end in the download scene or in a popup.

    Routine PostLogin(std::string email, std::string password, std::string lang) override;
    Routine PostAutologin(std::string email, std::string sessionId, std::string lang) override;
    Routine PostGuestLogin(std::string lang) override;
    Routine PostTermsRefresh(std::string email, Action success, Action fail) override;
    Routine PostRegister(std::string email, std::string password, std::string lang, int isGuest,
                         Action success) override;
    /// Every failure ends in a popup that closes the overlay; `fail` never runs.
    Routine PostGuestRegister(std::string newEmail, std::string newPassword, Action success, Action fail) override;

    // The signed-in account.

    Routine PostEmailUpdate(std::string email, std::string newEmail, std::string password, Action success,
                            Action fail) override;
    Routine PostPasswordUpdate(std::string email, std::string password, std::string newPassword, Action success,
                               Action fail) override;
    Routine PostDeleteAccount(std::string email, std::string password, Action success, Action fail) override;
    Routine PostPasswordForgot(std::string email, Action success, Action fail) override;
    Routine UpdateUserCurrency(int hgCnt, int heartCnt, std::string actionKind, Action success, Action fail,
                               int retryCnt, std::string requestId = {}) override;
    Routine IngameActiveEventChecker(Platform::Callback<const Event::EventAnnouncement&> action) override;

protected:
    /// "IV;cipher text", with a fresh IV.
    virtual std::string Encipher(const std::string& secret) const;
    /// The e-mail, one secret, and what describes the app and the device.
    Network::Form LoginForm(const std::string& email, const char* secretName, const std::string& secret,
                            const std::string& lang) const;
    Network::Form RegistrationForm(const std::string& email, const std::string& password, const std::string& lang,
                                   int isGuest) const;
    Network::Form GuestConversionForm(const std::string& newEmail, const std::string& newPassword) const;
    /// Shows why not, when the server has not accepted a change.
    static bool WasAccepted(const Network::WebRequest& request, std::string (*keyOfCode)(int));
    /// Shows the text of `keyOfCode` for a refusal, and queues one of the two actions.
    static Routine ChangeAccount(Constants::WEB_SERVICE::Endpoint endpoint, Network::Form form,
                                 std::string (*keyOfCode)(int), Action success, Action fail);
    static std::string RefusalKey(int code);

    static bool DoCheckNewGuestAccount(const Platform::Json& reply);
    /// Registers the guest, and then signs in again.
    void CreateGuest(const std::string& email, const std::string& lang);
    static void ShowJoinReward(Action success);
    /// Takes over what every login reply holds. True, after a notice, when it demands an update or tells of a ban.
    static bool IsLoginBarred(const Platform::Json& reply);
    /// After a valid login: stores the session, makes the player and goes on to the first download.
    static void StartSession(const std::string& email, const Platform::Json& reply,
                             const Event::EventAnnouncement& announcement);

private:
    void AskForTerms(const std::string& email, const Platform::Json& reply);
    static void DoLoginContinue(const std::string& email, const Platform::Json& reply);
    static void ContinueWithPlayer(const Platform::Json& reply, const Event::EventAnnouncement& announcement);
    static void DoSetFirstDownloadAssetBundleListForLoadAssetScene();

    // Each check gives the parsed reply, or shows why there is none.
    static std::optional<Platform::Json> DoVerifyValidDownloadHander(const Network::WebRequest& request);
    static std::optional<Platform::Json> DoVerifyLoginData(const Network::WebRequest& request);
    static std::optional<Platform::Json> DoVerifyRegistrationData(const Network::WebRequest& request);
    static std::optional<Platform::Json> DoVerifyGuestRegistrationData(const Network::WebRequest& request);
    static std::optional<Platform::Json> VerifyKeys(const Network::WebRequest& request,
                                                    std::initializer_list<std::string_view> keys, bool closeOverlay);

    static void DoShowServiceUnavailable(LoginServiceUnavailableMessageType kind, const std::string& information);
    static void DoShowWebRequestResultError(const Network::WebRequest& request);
    static void DoShowRegistrationFailed(int code);
    static void DoShowInvalidLoginPopup(int code);
};

}  // namespace Nimbra::WebService
