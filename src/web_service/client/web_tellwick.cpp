/*
 * Signs players in to the game server and changes their accounts for the regional edition. Each
 * login route posts a form, stops at ReachedServer if the request failed, and otherwise hands the
 * reply text to LoginContinue, which refuses it or starts the session; only a guest without an
 * account is sent to CreateGuest instead. Registration and account changes are judged by
 * WasAccepted and report through the caller's callbacks, some of them queued for the main thread.
 * Event announcements lose their price table before they are passed on.
 */
#include "web_service/client/web_tellwick.h"

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/login_user_helper.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/client/qryptor.h"
#include "web_service/client/reply.h"
#include "web_service/client/server_information.h"
#include "web_service/client/web_request_manager.h"
#include "web_service/edition/tellwick_analytics.h"
#include "web_service/login/login_base.h"
#include "web_service/sdk/tellwick_sdk.h"

namespace Nimbra::WebService {

using namespace Constants::WEB_SERVICE;
using Analytics::TellwickAnalytics;
using Control::Loggly;
using Control::UserInterface;
using Event::EventAnnouncement;
using Localization::Translation;
using Network::WebRequest;
using Network::WebRequestManager;
using Platform::Json;
using Platform::Routine;
using Platform::Settings;
using Platform::Text::Format;
using SDK::Tellwick::TellwickSDK;
using std::string;
using Threading::MainThread;
namespace DEVICE = Constants::DEVICE;

namespace {

/// When no server has answered, closes the overlay and points to the publisher's news.
bool ReachedServer(const WebRequest& request) {
    // Failed() also covers a status of 400 or more, so an error page from a running server ends
    // here too and its body is not read.
    if (!request.Failed()) return true;
    UserInterface::ShowPopupOK(Translation::Get("popup.server_unavailable"), [] {
        UserInterface::OpenLinkOrCopy(Constants::EXTERNAL_LINKS::FACEBOOK::TWK_NIMBRA_MESSENGER());
    });
    // Runs at once, without waiting for the popup's button.
    UserInterface::SoftLoadingViewClose();
    return false;
}

// Takes the announcement by value, so clearing the table leaves the caller's object untouched.
EventAnnouncement WithoutPrices(EventAnnouncement announcement) {
    announcement.HourglassTable.clear();
    return announcement;
}

// Code 3, for example, becomes "register.code.3".
string RegistrationRefusalKey(int code) { return "register.code." + std::to_string(code); }

}  // namespace

string WebTellwick::DEVELOPER_PROVIDER_NAME() const { return Settings::Current().Regional.DeveloperProviderName; }

void WebTellwick::SetServerInfomation() {
    const auto& edition = Settings::Current().Regional;
    // Puts a new object in place of the old one instead of changing it, so whoever still shares
    // the old one keeps consistent values.
    Control::GamePlay::ServerInformation =
        std::make_shared<ServerInformation>(ServerInformation{.CdnPath = edition.ContentUrl,
                                                              .CognitoPoolId = edition.IdentityPoolId,
                                                              .Region = "ap-northeast-1",
                                                              .S3BucketName = edition.Bucket});
}

string WebTellwick::Encipher(const string& secret) const { return Qrypt::Qryptor().Encrypt(secret); }

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle by the time the reply arrives.
Routine WebTellwick::SendLogin(string email, Network::Form form) {
    auto request = WebRequestManager::GetWebPost(LOGIN.Url(), form);
    co_await request.Send();
    if (ReachedServer(request)) LoginContinue(email, request.Response.Body);
}

// Only builds the form; the waiting is done in SendLogin, whose routine is returned as it is. The
// overload below differs in its third argument, so an int there selects the login kit's identity
// instead of a password.
Routine WebTellwick::PostLogin(string email, string password, string lang) {
    return SendLogin(email, LoginForm(email, PARAMS::PASSWORD, Encipher(password), lang));
}

// The form is written out here because it carries the kit's ids and token in place of a password
// or session id. Numbers are turned into text, as form values are strings.
Routine WebTellwick::PostLogin(string email, string userId, int isGuest) {
    const TellwickSDK& sdk = TellwickSDK::I();
    return SendLogin(email, {{PARAMS::EMAIL, email},
                             {PARAMS::USER_ID, userId},
                             {PARAMS::IS_GUEST, std::to_string(isGuest)},
                             {PARAMS::DEVICE_OS, DEVICE::OS},
                             {PARAMS::VERSION, DEVICE::VERSION()},
                             {PARAMS::BUNDLE, std::to_string(DEVICE::BUNDLE())},
                             {PARAMS::LOID, sdk.GetLOID()},
                             {PARAMS::TOKEN, sdk.GetToken()},
                             {PARAMS::DEVICE_ID, sdk.GetDeviceID()},
                             {PARAMS::UUID, GetUUID()}});
}

Routine WebTellwick::PostAutologin(string email, string sessionId, string lang) {
    auto request =
        WebRequestManager::GetWebPost(AUTOLOGIN.Url(), LoginForm(email, PARAMS::SESSION_ID, sessionId, lang));
    co_await request.Send();
    if (!ReachedServer(request)) co_return;

    // Holds copies of the address and the reply, since the guest warning may be answered after
    // this coroutine and its `request` are gone.
    const Action proceed = [this, email, text = request.Response.Body] { LoginContinue(email, text); };
    // A guest has to confirm the warning before the login goes on; cancelling only closes the
    // overlay. Others go on at once.
    if (Utility::LoginUserHelper::IsGuest(email)) {
        Login::LoginBase::ShowGuestWarning(proceed, UserInterface::SoftLoadingViewClose);
    } else {
        proceed();
    }
}

// Tries to log in first and creates the account only if the reply shows that the guest is new, so
// a returning guest gets the existing account.
Routine WebTellwick::PostGuestLogin(string lang) {
    const string email = Cloud::Manager::GuestIdentifier();
    auto request = WebRequestManager::GetWebPost(
        LOGIN.Url(), LoginForm(email, PARAMS::PASSWORD, Encipher(Cloud::Manager::GuestPassword()), lang));
    co_await request.Send();
    if (!ReachedServer(request)) co_return;

    if (DoCheckNewGuestAccount(request.Json())) {
        CreateGuest(email, lang);
    } else {
        LoginContinue(email, request.Response.Body);
    }
}

Routine WebTellwick::PostRegister(string email, string password, string lang, int isGuest, Action success) {
    auto request = WebRequestManager::GetWebPost(REGISTER.Url(), RegistrationForm(email, password, lang, isGuest));
    co_await request.Send();
    // There is no callback for a refusal, so the overlay has to be closed here; `success` goes to
    // ShowJoinReward, not straight to the caller.
    if (WasAccepted(request, RegistrationRefusalKey)) {
        ShowJoinReward(success);
    } else {
        UserInterface::SoftLoadingViewClose();
    }
}

// Names WebBase on purpose, which passes over the global edition's own handling of the terms.
Routine WebTellwick::PostTermsRefresh(string email, Action success, Action fail) {
    return WebBase::PostTermsRefresh(email, success, fail);
}

void WebTellwick::LoginContinue(const string& email, const string& replyText) {
    const Json reply = Reply::Parse(replyText);
    // Comes before the checks below, so a completed registration is reported even when the login
    // that follows is refused.
    if (Reply::Truth(reply, "register")) TellwickAnalytics::PostEvent("REGISTRATION_COMPLETED");
    if (IsLoginBarred(reply)) return;

    // Anything but VALID is refused. A code of -2, for example, shows the general login error, is
    // written to the log, and leaves the session unstarted.
    if (const int code = Reply::Integer(reply, LOGIN_DEFAULT_KEY_CODE); code != CODE::AUTH::LOGIN::VALID) {
        UserInterface::ShowPopup(Translation::Get("general.error_login"));
        // A guest's address holds the device's id, which would sign anyone in as that guest.
        Loggly::LogNotice("error.login_exception",
                          Format("code = {0}, email = {1}", code,
                                 Platform::Text::Replace(email, Platform::Device::Id(), Platform::Device::LoggedId())));
        UserInterface::SoftLoadingViewClose();
        return;
    }
    Loggly::LogNotice("notice.login_sucess", Format("LoginUtcTime = {0}", Reply::Text(reply, "login_utc_time")));
    TellwickAnalytics::RememberConnection();
    // Reached only with a valid code. The session is given the announcement without its price
    // table.
    StartSession(email, reply, WithoutPrices(EventAnnouncement::FromReply(reply)));
}

// On acceptance `success` runs inside this routine, before the last wait; on refusal `fail` is
// only queued for the main thread. Either way the routine ends no earlier than the next frame.
Routine WebTellwick::PostGuestRegister(string newEmail, string newPassword, Action success, Action fail) {
    auto request =
        WebRequestManager::GetWebPost(ACCOUNT_GUEST_UPDATE.Url(), GuestConversionForm(newEmail, newPassword));
    co_await request.Send();
    if (WasAccepted(request, RefusalKey)) {
        success();
    } else {
        MainThread::EnqueueAction(fail);
    }
    co_await Platform::NextFrame();
}

Routine WebTellwick::PostEmailUpdate(string userId, string newEmail, Action success, Action fail) {
    auto request = WebRequestManager::GetWebPost(
        ACCOUNT_EMAIL_UPDATE.Url(),
        {{PARAMS::EMAIL, TellwickSDK::GuestAddress(userId)}, {PARAMS::USER_ID, userId}, {PARAMS::NEW_EMAIL, newEmail}});
    co_await request.Send();
    // Failed() is asked first so that a request without a usable answer is not read as code 0; it
    // goes to WasAccepted below, as do all other codes.
    if (!request.Failed() && Reply::Integer(request.Json(), LOGIN_DEFAULT_KEY_CODE) == CODE::AUTH::LOGIN::INVALID) {
        // No cancel button: the caller's overlay stays until `fail` has run.
        UserInterface::ShowPopupOK(Translation::Get("general.invalid_login"),
                                   [fail] { MainThread::EnqueueAction(fail); });
    } else {
        // WasAccepted is evaluated now and only the chosen callback is queued, so exactly one of
        // the two is passed on.
        MainThread::EnqueueAction(WasAccepted(request, RefusalKey) ? success : fail);
    }
}

// For an account with a password, which is enciphered before it enters the form.
Routine WebTellwick::PostEmailUpdate(string email, string newEmail, string password, Action success, Action fail) {
    return ChangeAccount(
        ACCOUNT_EMAIL_UPDATE,
        {{PARAMS::EMAIL, email}, {PARAMS::NEW_EMAIL, newEmail}, {PARAMS::PASSWORD, Encipher(password)}}, RefusalKey,
        success, fail);
}

// The WebGlobal qualifier is needed: an unqualified call would come back to this override and
// never end.
Routine WebTellwick::IngameActiveEventChecker(Platform::Callback<const EventAnnouncement&> action) {
    return WebGlobal::IngameActiveEventChecker(
        [action](const EventAnnouncement& heard) { action(WithoutPrices(heard)); });
}

// Adapts the same announcement to a caller that wants only events and notice. Missing events
// arrive as a null Json, and no prices need removing because the table is not handed over.
Routine WebTellwick::IngameActiveEventChecker(Platform::Callback<const Json&, const string&> action) {
    return WebGlobal::IngameActiveEventChecker(
        [action](const EventAnnouncement& heard) { action(heard.Events.value_or(Json()), heard.NoticePopup); });
}

}  // namespace Nimbra::WebService
