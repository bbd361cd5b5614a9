/*
 * Sends account, currency and event requests and turns their replies into popups and callbacks.
 * Changes of e-mail or password and the deletion of an account share one path: a form is built
 * with the passwords enciphered, ChangeAccount posts it, WasAccepted judges the reply, and success
 * or fail is queued on the main thread. A currency change may take several requests tied together
 * by one request id, and once it is confirmed the balance is reloaded before success runs.
 */
#include "web_service/client/web_global.h"

#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "interface/layout/tray.h"
#include "platform/codec.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/client/qryptor.h"
#include "web_service/client/reply.h"
#include "web_service/client/server_information.h"
#include "web_service/client/web_request_manager.h"

namespace Nimbra::WebService {

using namespace Constants::WEB_SERVICE;
using Control::UserInterface;
using Localization::Translation;
using Network::WebRequestManager;
using Platform::Routine;
using std::string;
using Threading::MainThread;

namespace {

// The popup reads its text as rich text, so the error is escaped to keep stray tags in it from
// being taken as markup.
void ShowError(const Network::WebRequest& request) {
    UserInterface::ShowPopup(Platform::RichText::Escape(request.Response.Error));
}

// Login and register codes share this switch, so their values must differ or it will not compile.
// Unlike RefusalKey it builds no key from the number: a code without a case ends at
// "register.code.2".
string EmailRefusalKey(int code) {
    switch (code) {
        case CODE::AUTH::LOGIN::INVALID:
            return "general.invalid_login";
        case CODE::AUTH::REGISTER::EXISTING_EMAIL:
            return "register.code.3";
        case CODE::AUTH::REGISTER::INVALID_EMAIL:
            return "register.code.4";
        case CODE::AUTH::LOGIN::INVALID_PASSWORD_DIFFERENT:
            return "register.code.5";
        default:
            return "register.code.2";
    }
}

void ReloadBalance(const Platform::Action& success) {
    if (!Cloud::Manager::Player) return;
    Cloud::Manager::Player->ReloadRemoteUserAsync([success](const std::shared_ptr<Cloud::Save::User>& user) {
        // The player may have gone while the reload was under way, hence the second check. The
        // user is replaced before success runs, so success finds the new balance.
        if (Cloud::Manager::Player) Cloud::Manager::Player->User = user;
        Layout::Tray::RefreshHeartHourglassDisplayValues();
        success();
    });
}

}  // namespace

string WebGlobal::BASE_URL() const { return DataModel::NXDataTable::GetEnableServerBaseURL(); }

string WebGlobal::INFO_BASE_URL() const { return DataModel::NXDataTable::GetEnableServerBaseInfoURL(); }

string WebGlobal::DEVELOPER_PROVIDER_NAME() const { return Platform::Settings::Current().Global.DeveloperProviderName; }

string WebGlobal::GetEncryptSession(const string& sessionId) { return Encipher(sessionId); }

void WebGlobal::SetServerInfomation() { Control::GamePlay::ServerInformation = std::make_shared<ServerInformation>(); }

// Encrypt has its own statement so that the IV is read after it and the two halves belong
// together. The method is virtual: an override also changes what GetEncryptSession and the forms
// send.
string WebGlobal::Encipher(const string& secret) const {
    Qrypt::Qryptor cipher;
    const string text = cipher.Encrypt(secret);
    return cipher.IV + ";" + text;
}

// Code 0 has no numbered text, while 3 gives "register.code.3". The key may have no text behind
// it, which WasAccepted allows for.
string WebGlobal::RefusalKey(int code) {
    return code == 0 ? "general.invalid_login" : "register.code." + std::to_string(code);
}

// A failed request shows its own error and keyOfCode is not asked. Otherwise a code other than 1
// is a refusal and its text is shown; an accepted change shows nothing.
bool WebGlobal::WasAccepted(const Network::WebRequest& request, string (*keyOfCode)(int)) {
    const int code = Reply::Integer(request.Json(), "code");
    if (request.Failed()) {
        ShowError(request);
    } else if (code != 1) {
        // A code that the texts do not know yet still tells the player that the change was refused.
        const string text = Translation::GetOptional(keyOfCode(code));
        UserInterface::ShowPopup(text.empty() ? Translation::Get("register.code.2") : text);
    }
    return code == 1;
}

// The parameters are taken by value because the coroutine outlives the temporaries its callers
// pass, such as the braced forms.
Routine WebGlobal::ChangeAccount(Endpoint endpoint, Network::Form form, string (*keyOfCode)(int), Action success,
                                 Action fail) {
    auto request = WebRequestManager::GetWebPost(endpoint.Url(), form);
    co_await request.Send();
    // WasAccepted runs first, so a popup is requested before the action is queued.
    MainThread::EnqueueAction(WasAccepted(request, keyOfCode) ? success : fail);
}

// Not a coroutine itself: the password is enciphered during the call, and the static ChangeAccount
// needs no pointer to this object while the request runs.
Routine WebGlobal::PostEmailUpdate(string email, string newEmail, string password, Action success, Action fail) {
    return ChangeAccount(
        ACCOUNT_EMAIL_UPDATE,
        {{PARAMS::EMAIL, email}, {PARAMS::NEW_EMAIL, newEmail}, {PARAMS::PASSWORD, Encipher(password)}},
        EmailRefusalKey, success, fail);
}

Routine WebGlobal::PostPasswordUpdate(string email, string password, string newPassword, Action success, Action fail) {
    return ChangeAccount(
        ACCOUNT_PASSWORD_UPDATE,
        {{PARAMS::EMAIL, email}, {PARAMS::PASSWORD, Encipher(password)}, {PARAMS::NEW_PASSWORD, Encipher(newPassword)}},
        RefusalKey, success, fail);
}

// The stored session and the player stay untouched here; clearing up after the deletion is left to
// success.
Routine WebGlobal::PostDeleteAccount(string email, string password, Action success, Action fail) {
    return ChangeAccount(ACCOUNT_DELETE, {{PARAMS::EMAIL, email}, {PARAMS::PASSWORD, Encipher(password)}}, RefusalKey,
                         success, fail);
}

// Does not go through ChangeAccount, because a refusal shows no text of its own here: telling the
// player is left to fail.
Routine WebGlobal::PostPasswordForgot(string email, Action success, Action fail) {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("general.processing"));
    auto request = WebRequestManager::GetWebPost(ACCOUNT_PASSWORD_FORGOT.Url(), {{PARAMS::EMAIL, email}});
    co_await request.Send();
    UserInterface::SoftLoadingViewCloseDown();
    if (request.Failed()) ShowError(request);
    MainThread::EnqueueAction(Reply::Integer(request.Json(), "code") == 1 ? success : fail);
}

// retryCnt counts the attempts already made. With a limit of 3 and a first call at 0, requests go
// out at 0, 1, 2 and 3, and the last one reports the failure.
Routine WebGlobal::UpdateUserCurrency(int hgCnt, int heartCnt, string actionKind, Action success, Action fail,
                                      int retryCnt, string requestId) {
    using Platform::Codec::ToBase64;
    // A change of nothing is no request: a price of 0 costs no round trip, and cannot fail for want of a network.
    if (hgCnt == 0 && heartCnt == 0) {
        success();
        co_return;
    }
    // Each retry is the same change, so it carries the same id.
    if (requestId.empty()) requestId = Platform::Random::NewGuid();
    // Amounts travel as signed decimal text in Base64, so -30 is sent as "LTMw". The request id
    // goes out as it is.
    auto request = WebRequestManager::GetWebPost(INFO::UPDATE_TOKEN.Url(),
                                                 {{PARAMS::USER_ID, ToBase64(Cloud::Manager::GetUserId())},
                                                  {PARAMS::HOURGLASS, ToBase64(std::to_string(hgCnt))},
                                                  {PARAMS::LIFE_TIME_HEART, ToBase64(std::to_string(heartCnt))},
                                                  {PARAMS::ACTION_NAME, ToBase64(actionKind)},
                                                  {PARAMS::REQUEST_ID, requestId}});
    co_await request.Send();

    // A refusal by the server is retried just like a failed request, since the code alone decides.
    const int code = Reply::Integer(request.Json(), "code");
    if (code == 1) {
        Cloud::Manager::OnCurrencyUpdateConfirmed(actionKind);
        ReloadBalance(success);
    } else if (retryCnt < Constants::ENVIRONMENT::UPDATE_RETRY_COUNT) {
        co_await Platform::Seconds(1);
        // The retry is a new coroutine and this one ends. Passing requestId on keeps the new one
        // from making another id.
        MainThread::EnqueueCoroutine(
            UpdateUserCurrency(hgCnt, heartCnt, actionKind, success, fail, retryCnt + 1, requestId));
    } else {
        string detail = Platform::Text::Format("currency update network error = {0} retry_cont = {1}",
                                               request.Response.Error, retryCnt);
        // After a failed request there is no server code worth logging, so it is added only when a
        // reply came.
        if (!request.Failed()) detail += " code = " + std::to_string(code);
        Control::Loggly::LogNotice("currency_update_error", detail);
        // The popup stands in for a missing handler; a caller that passes fail gets no popup from
        // here.
        if (!fail) UserInterface::ShowPopup(request.Failed() ? "Network update error." : "Network update error(DB)");
        fail();
    }
}

// Without a player the check still goes out, with an empty address. The action runs directly in
// this coroutine, not through the main thread queue.
Routine WebGlobal::IngameActiveEventChecker(Platform::Callback<const Event::EventAnnouncement&> action) {
    const string email = Cloud::Manager::Player ? string(Cloud::Manager::Player->User->Email) : string();
    auto request = WebRequestManager::GetWebPost(INFO::RUNTIME_EVENT_CHECK.Url(), {{PARAMS::EMAIL, email}});
    co_await request.Send();
    action(Event::EventAnnouncement::FromReply(request.Json()));
}

}  // namespace Nimbra::WebService
