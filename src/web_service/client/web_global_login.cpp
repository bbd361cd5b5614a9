/*
 * Takes a player from a login, autologin or guest request to the download scene, or to a popup
 * that says why not. Each request coroutine passes its reply through the DoVerify checks, which
 * give parsed JSON or show the error themselves. A login then goes through the terms question
 * where it applies, the update and ban check, the storing of the session, and the making and
 * saving of the player. A guest without an account is registered first and then signs in again.
 * SessionArbiter and Cloud::Manager hold what later steps read, so they are filled before the
 * player is made.
 */
#include "asset_bundles/load_asset/arbiter.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/login_user_helper.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/client/reply.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/client/web_global.h"
#include "web_service/client/web_request_manager.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/event/event_manager.h"
#include "web_service/login/board_manager.h"
#include "web_service/login/login_base.h"

namespace Nimbra::WebService {

using namespace Constants::WEB_SERVICE;
using Control::UserInterface;
using Localization::Translation;
using Network::WebRequest;
using Network::WebRequestManager;
using Platform::Json;
using Platform::Routine;
using std::string;
using Threading::MainThread;
using Kind = WebGlobal::LoginServiceUnavailableMessageType;
namespace DEVICE = Constants::DEVICE;
namespace Text = Platform::Text;

namespace {

/// What the popup announces; the server makes the credit.
constexpr int kJoinReward = 30;

// An error page can be long, so the popup gets no more than its first 100 characters.
string DoGetInformationText(const string& text) { return Text::Substring(text, 0, 100); }

// Empty information adds nothing, which spares the popup an empty pair of brackets. The text is
// escaped because it can be the start of an HTML page, whose tags would mix with the markup added
// here.
string InformationBlock(const string& information) {
    if (information.empty()) return {};
    return "\n<size=70%><color=yellow><b>Information</b></color>\n[" + Platform::RichText::Escape(information) +
           "]</size>";
}

// The kinds without advice, WebRequestResultError and ResponseTextError, rely on the information
// block for their detail.
const char* AdviceFor(Kind kind) {
    switch (kind) {
        case Kind::ContactYourNetworkAdministrator:
            return "\nContact your network administrator.";
        case Kind::AuthVerificationFailed:
            return "\nCheck your account and try again.";
        case Kind::AuthVerificationError:
            return "\nContact customer services.";
        default:
            return "";
    }
}

/// The digit by which the popup tells support which key a reply lacked.
char DigitOf(std::string_view key) {
    // The 4 covers whatever key is neither of the two; among the checks below that is the one for
    // free hourglasses.
    if (key == WebBase::LOGIN_DEFAULT_KEY_BANNED) return '2';
    return key == WebBase::LOGIN_DEFAULT_KEY_CODE ? '3' : '4';
}

// The session data goes before the scene loads, so the login scene does not start with the session
// that was just given up.
void RestartLogin() {
    SessionArbiter::DeleteData();
    Control::Level::LoadScene(Constants::LEVELS::LOGIN, true);
}

/// The day list finishes a paid day that was cut off when it finds this mark.
void MarkInterruptedDayPurchase(const string& userId) {
    const char* key = Constants::SETTING::PREFS::TRY_BUY_NEXT_DAY;
    // The mark must equal the id exactly. For user "42" a stored "42" becomes "42_reboot", which
    // no longer matches at the next login and so is not extended again; another user's mark is
    // left alone.
    if (Platform::StoredSettings::HasKey(key) && Platform::StoredSettings::GetString(key) == userId) {
        Utility::PlayerPrefs::SetString(key, userId + "_reboot");
    }
}

}  // namespace

// Serves password and session logins alike: secretName decides which field carries the secret. The
// secret is put in unchanged, so a password must be enciphered by the caller.
Network::Form WebGlobal::LoginForm(const string& email, const char* secretName, const string& secret,
                                   const string& lang) const {
    return {{PARAMS::EMAIL, email},
            {secretName, secret},
            {PARAMS::LANG, lang},
            {PARAMS::DEVICE_OS, DEVICE::OS},
            {PARAMS::VERSION, DEVICE::VERSION()},
            {PARAMS::BUNDLE, std::to_string(DEVICE::BUNDLE())},
            {PARAMS::UUID, GetUUID()}};
}

// Enciphers the password itself, unlike LoginForm, so it must be given the plain one.
Network::Form WebGlobal::RegistrationForm(const string& email, const string& password, const string& lang,
                                          int isGuest) const {
    return {{PARAMS::EMAIL, email},
            {PARAMS::PASSWORD, Encipher(password)},
            {PARAMS::LANG, lang},
            {PARAMS::DEVICE_OS, DEVICE::OS},
            {PARAMS::VERSION, DEVICE::VERSION()},
            {PARAMS::IS_GUEST, std::to_string(isGuest)}};
}

// The old address and the guest password tell the server which account to convert, so
// SessionArbiter must still hold the guest's address when this is called. Both passwords are
// expected in plain form.
Network::Form WebGlobal::GuestConversionForm(const string& newEmail, const string& newPassword) const {
    return {{PARAMS::EMAIL, SessionArbiter::Email},
            {PARAMS::PASSWORD, Encipher(Cloud::Manager::GuestPassword())},
            {PARAMS::NEW_EMAIL, newEmail},
            {PARAMS::NEW_PASSWORD, Encipher(newPassword)}};
}

Routine WebGlobal::PostLogin(string email, string password, string lang) {
    auto request =
        WebRequestManager::GetWebPost(LOGIN.Url(), LoginForm(email, PARAMS::PASSWORD, Encipher(password), lang));
    co_await request.Send();
    // Without a reply there is nothing left to do, as the check has already shown its popup.
    if (const auto reply = DoVerifyLoginData(request)) AskForTerms(email, *reply);
}

Routine WebGlobal::PostAutologin(string email, string sessionId, string lang) {
    auto request =
        WebRequestManager::GetWebPost(AUTOLOGIN.Url(), LoginForm(email, PARAMS::SESSION_ID, sessionId, lang));
    co_await request.Send();
    const auto reply = DoVerifyLoginData(request);
    if (!reply) co_return;

    // A guest is warned instead of being asked for the terms, and goes on to DoLoginContinue from
    // the warning. The lambda holds copies of the address and the reply because this coroutine has
    // ended by the time the player answers.
    if (Utility::LoginUserHelper::IsGuest(email)) {
        Login::LoginBase::ShowGuestWarning([email, reply] { DoLoginContinue(email, *reply); },
                                           UserInterface::SoftLoadingViewClose);
    } else {
        AskForTerms(email, *reply);
    }
}

Routine WebGlobal::PostGuestLogin(string lang) {
    // A stored guest address stays in use when the device's id changes.
    const string email = Text::Contains(SessionArbiter::Email, DEVICE::GUEST_QUALIFIER())
                             ? SessionArbiter::Email
                             : Cloud::Manager::GuestIdentifier();
    const string password = Cloud::Manager::GuestPassword();
    auto request =
        WebRequestManager::GetWebPost(LOGIN.Url(), LoginForm(email, PARAMS::PASSWORD, Encipher(password), lang));
    co_await request.Send();
    const auto reply = DoVerifyLoginData(request);
    if (!reply) co_return;

    // This must come before DoLoginContinue, which would report the unknown account as a failed
    // login. For a guest it means that the account has yet to be made.
    if (DoCheckNewGuestAccount(*reply)) {
        CreateGuest(email, lang);
    } else {
        DoLoginContinue(email, *reply);
    }
}

// Registration calls back into PostGuestLogin, which should now find the account. If registration
// fails, its popup ends the chain and no new login is queued. The callback holds this object's
// pointer, so the client must outlive the registration and its reward popup.
void WebGlobal::CreateGuest(const string& email, const string& lang) {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("login.play_guest_create"));
    MainThread::EnqueueCoroutine(PostRegister(email, Cloud::Manager::GuestPassword(), lang, 1,
                                              [this, lang] { MainThread::EnqueueCoroutine(PostGuestLogin(lang)); }));
}

bool WebGlobal::DoCheckNewGuestAccount(const Json& reply) {
    return Reply::Integer(reply, LOGIN_DEFAULT_KEY_CODE) == CODE::AUTH::LOGIN::INVALID_USER_ACCOUNT_NONE;
}

// The popup appears when HasTermsCheckPassed gives true; otherwise the login goes on at once.
// Agreeing posts the consent first and continues from there, while the other answer drops the
// session and returns to the login scene.
void WebGlobal::AskForTerms(const string& email, const Json& reply) {
    // Copies the address and the reply, since the popup and the request after it outlast this
    // call.
    const Action proceed = [email, reply] { DoLoginContinue(email, reply); };
    if (!HasTermsCheckPassed(reply)) {
        proceed();
        return;
    }
    UserInterface::ShowTermsPopup(
        [this, email, proceed] { MainThread::EnqueueCoroutine(PostTermsRefresh(email, proceed, RestartLogin)); },
        RestartLogin);
}

// On success the action runs directly, but fail waits for the player to press OK in the popup.
// With an empty fail no popup is shown, and a failed request leaves just the log entry.
Routine WebGlobal::PostTermsRefresh(string email, Action success, Action fail) {
    auto request = WebRequestManager::GetWebPost(TERMS_REFRESH.Url(), {{PARAMS::EMAIL, email}});
    co_await request.Send();
    if (request.Failed()) Control::Loggly::LogNotice("client.error.terms.refresh", request.Response.Error);

    if (Reply::Truth(request.Json(), LOGIN_DEFAULT_KEY_CODE)) {
        success();
    } else if (fail) {
        UserInterface::ShowPopupOK(request.Failed() ? Platform::RichText::Escape(request.Response.Error)
                                                    : Translation::Get("general.save_failed"),
                                   fail);
    }
}

// There is no fail action: a bad reply or a refusal ends in a popup and success does not run.
// After a valid code, success still waits for the reward popup.
Routine WebGlobal::PostRegister(string email, string password, string lang, int isGuest, Action success) {
    auto request = WebRequestManager::GetWebPost(REGISTER.Url(), RegistrationForm(email, password, lang, isGuest));
    co_await request.Send();
    const auto reply = DoVerifyRegistrationData(request);
    if (!reply) co_return;
    if (const int code = Reply::Integer(*reply, LOGIN_DEFAULT_KEY_CODE); code != CODE::AUTH::REGISTER::VALID) {
        DoShowRegistrationFailed(code);
        co_return;
    }

    PublisherManager::Current().uiDataRegistrationAndLogin.Update(email, password);
    // The board is a component that may be absent, in which case this step is skipped.
    if (const auto board = Platform::Object::FindComponent<Login::BoardManager>())
        board->UpdateRegistrationAccountAndLogin();
    ShowJoinReward(success);
}

// The action is queued from the OK button, so for a new guest the second login starts when the
// reward notice is confirmed.
void WebGlobal::ShowJoinReward(Action success) {
    UserInterface::ShowPopup(Translation::Get("gift.join_reward"),
                             {.okEvent = [success] { MainThread::EnqueueAction(success); },
                              .buyAmount = kJoinReward,
                              .isGift = true,
                              .cancelHide = true});
}

Routine WebGlobal::PostGuestRegister(string newEmail, string newPassword, Action success, Action) {
    auto request =
        WebRequestManager::GetWebPost(ACCOUNT_GUEST_UPDATE.Url(), GuestConversionForm(newEmail, newPassword));
    co_await request.Send();
    const auto reply = DoVerifyGuestRegistrationData(request);
    if (!reply) co_return;

    // Anything but the valid code, even in a well-formed reply, counts as a refusal and leaves
    // success unused.
    if (const int code = Reply::Integer(*reply, LOGIN_DEFAULT_KEY_CODE); code == CODE::AUTH::REGISTER::VALID) {
        success();
    } else {
        DoShowRegistrationFailed(code);
    }
}

// The bar comes before the code, so a ban or a demanded update stops even a valid login.
// IsLoginBarred also takes values over from the reply, so it has to run whatever the code is.
void WebGlobal::DoLoginContinue(const string& email, const Json& reply) {
    if (IsLoginBarred(reply)) return;
    const int code = Reply::Integer(reply, LOGIN_DEFAULT_KEY_CODE);
    if (code == CODE::AUTH::LOGIN::VALID) return StartSession(email, reply, Event::EventAnnouncement::FromReply(reply));
    DoShowInvalidLoginPopup(code);
    // The player stays on the login screen after a refusal, so the overlay has to go.
    UserInterface::SoftLoadingViewClose();
}

// The first two steps run for barred players too, because they stand before the checks. If a reply
// both demands an update and tells of a ban, the update notice alone is shown.
bool WebGlobal::IsLoginBarred(const Json& reply) {
    Control::GamePlay::UnlockProfileGreyveilInterface = Reply::Truth(reply, "unlock_greyveil_interface");
    MarkInterruptedDayPurchase(Reply::Text(reply, PARAMS::USER_ID));

    if (Reply::Integer(reply, "update") == 1) {
        UserInterface::ShowUpdateNotice(Translation::Get("login.update_to_continue"));
    } else if (Reply::Integer(reply, LOGIN_DEFAULT_KEY_BANNED) == 1) {
        UserInterface::ShowPopup(Translation::Get("general.banned_notice"));
    } else {
        return false;
    }
    // Reached just for a barred login; one that goes on keeps the overlay up.
    UserInterface::SoftLoadingViewClose();
    return true;
}

// The session, the reward and the notice are set before CreateNewPlayer, because its callback
// carries the login on and later steps may read them.
void WebGlobal::StartSession(const string& email, const Json& reply, const Event::EventAnnouncement& announcement) {
    SessionArbiter::WriteData(email, Reply::Text(reply, PARAMS::SESSION_ID));
    // A negative count is raised to 0: -5 gives no reward and no reward display, while 30 gives 30
    // and turns the display on.
    Cloud::Manager::Reward = std::max(Reply::Integer(reply, REGISTER_DEFAULT_KEY_FREE_HOUR_GLASSES), 0);
    Cloud::Manager::ShowRewardRecevied = Cloud::Manager::Reward > 0;
    // A reply without notices sets an empty map, so the texts of an earlier login do not linger.
    Localization::Locality::UpdateNotice =
        Reply::TextsOf(Reply::Nested(reply, "update_notice")).value_or(Constants::TextMap());
    // The callback takes copies, as the references given to this method need not last until the
    // player is ready.
    Cloud::Manager::CreateNewPlayer(Reply::Text(reply, PARAMS::USER_ID), {},
                                    [reply, announcement] { ContinueWithPlayer(reply, announcement); });
}

void WebGlobal::ContinueWithPlayer(const Json& reply, const Event::EventAnnouncement& announcement) {
    if (!announcement.Events->empty()) Event::EventManager::EventStateCheckAndActivate(announcement);
    Cloud::Manager::InitCrashReporting();
    Cloud::Manager::SetAccountCreationTime(reply);

    // One local copy makes the check and the uses below refer to the same player. Without a player
    // nothing is saved and the download scene is not loaded.
    const auto player = Cloud::Manager::Player;
    if (!player) return;
    // Corrected before the save, so a balance of -3 is stored as 0.
    player->User->Hourglass = std::max(player->User->Hourglass, 0);
    // The regional client comes here too: without the first list a new player would reach the download scene with
    // nothing to fetch, and the story would start without its pictures and sounds.
    const Action proceed = DoSetFirstDownloadAssetBundleListForLoadAssetScene;
    // The same action serves both outcomes: a failed save does not keep the player out of the
    // game.
    player->SaveAsync(player->User, proceed, proceed);
}

void WebGlobal::DoSetFirstDownloadAssetBundleListForLoadAssetScene() {
    // The list has to be in place before the scene that works through it is loaded.
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetFirstDownloadAssetBundleList();
    Control::Level::LoadScene(Constants::LEVELS::LOAD_ASSET, true);
}

// The order of the checks decides which message the player sees. The HTML test stands before
// parsing because a page put in the way by a network, such as a sign-in page, deserves the advice
// to ask the administrator and not a complaint about a broken reply.
std::optional<Json> WebGlobal::DoVerifyValidDownloadHander(const WebRequest& request) {
    const string& body = request.Response.Body;
    if (request.Failed()) {
        DoShowWebRequestResultError(request);
    } else if (body.empty()) {
        DoShowServiceUnavailable(Kind::ResponseTextError, "response is empty.");
    } else if (Text::Contains(body, "<html") || Text::Contains(body, "<!DOCTYPE")) {
        DoShowServiceUnavailable(Kind::ContactYourNetworkAdministrator, DoGetInformationText(body));
    } else if (Json reply = request.Json(); reply.is_null()) {
        DoShowServiceUnavailable(Kind::ResponseTextError, "response has wrong something.(1)");
    } else {
        return std::make_optional(std::move(reply));
    }
    return std::nullopt;
}

// Collects all missing keys before it reports, so one popup names them together: a login reply
// with neither key shows "(2-23)", a registration reply with neither shows "(2-34)". The "(1)" of
// the check before it marks a body that could not be read. closeOverlay matters just for missing
// keys and closes the overlay at once, without waiting for OK.
std::optional<Json> WebGlobal::VerifyKeys(const WebRequest& request, std::initializer_list<std::string_view> keys,
                                          bool closeOverlay) {
    auto reply = DoVerifyValidDownloadHander(request);
    if (!reply) return std::nullopt;
    string missing;
    for (const auto key : keys) {
        if (!Reply::Has(*reply, key)) missing += DigitOf(key);
    }
    if (missing.empty()) return reply;

    if (closeOverlay) UserInterface::SoftLoadingViewClose();
    DoShowServiceUnavailable(Kind::ResponseTextError, "response has wrong something.(2-" + missing + ")");
    return std::nullopt;
}

// Both keys are required here because IsLoginBarred and DoLoginContinue read them next.
std::optional<Json> WebGlobal::DoVerifyLoginData(const WebRequest& request) {
    return VerifyKeys(request, {LOGIN_DEFAULT_KEY_BANNED, LOGIN_DEFAULT_KEY_CODE}, false);
}

// The hourglass key is demanded whatever the code says, so a reply without it stops the
// registration flow even if its code is valid.
std::optional<Json> WebGlobal::DoVerifyRegistrationData(const WebRequest& request) {
    return VerifyKeys(request, {LOGIN_DEFAULT_KEY_CODE, REGISTER_DEFAULT_KEY_FREE_HOUR_GLASSES}, true);
}

std::optional<Json> WebGlobal::DoVerifyGuestRegistrationData(const WebRequest& request) {
    return VerifyKeys(request, {LOGIN_DEFAULT_KEY_CODE}, true);
}

// The overlay stays until the player presses OK, which closes it.
void WebGlobal::DoShowServiceUnavailable(Kind kind, const string& information) {
    UserInterface::ShowPopupOK(string("Service unavailable.") + AdviceFor(kind) + InformationBlock(information),
                               UserInterface::SoftLoadingViewClose);
}

// The base address is cut from the URL to leave a short path for support; a URL with another base
// is shown whole. The error text is limited to 100 characters, the path is not.
void WebGlobal::DoShowWebRequestResultError(const WebRequest& request) {
    const char* failure = request.Response.IsNetworkError() ? "ConnectionError" : "ProtocolError";
    const string path = Text::Replace(request.Url, Constants::WEB_SERVICE::BASE_URL(), "");
    DoShowServiceUnavailable(
        Kind::WebRequestResultError,
        Text::Format("{0}\n{1}\n({2})", failure, DoGetInformationText(request.Response.Error), path));
}

// A code without a text gives an empty reason, and InformationBlock then adds nothing, so the
// popup shows the bare number.
void WebGlobal::DoShowRegistrationFailed(int code) {
    const string reason = Translation::GetOptional("register.code." + std::to_string(code));
    UserInterface::ShowPopupOK(Text::Format("Account Registration failed!( {0} )", code) + InformationBlock(reason),
                               UserInterface::SoftLoadingViewClose);
}

// Codes outside the map get the general text. The entry for a missing account serves the other
// logins, as PostGuestLogin handles that code before it gets here.
void WebGlobal::DoShowInvalidLoginPopup(int code) {
    static const std::map<int, string> keys = {
        {CODE::AUTH::LOGIN::INVALID_SESSION, "general.error_login"},
        {CODE::AUTH::LOGIN::INVALID_PASSWORD_DIFFERENT, "general.invalid_login.password_different"},
        {CODE::AUTH::LOGIN::INVALID_USER_ACCOUNT_NONE, "general.invalid_login.user_account_none"},
    };
    UserInterface::ShowPopup(Translation::Get(keys.contains(code) ? keys.at(code) : "general.invalid_login"));
}

}  // namespace Nimbra::WebService
