/*
 * Supplies the fallback for the operations that an edition overrides, and the network and terms
 * checks that editions share. The fallback routines finish after a frame without touching their
 * callbacks, so a caller that waits for one needs an edition that overrides the operation. The
 * network checks differ in what they do offline: answer, tell the player, or offer a retry.
 */
#include "web_service/client/web_base.h"

#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "platform/device.h"
#include "web_service/client/reply.h"

namespace Nimbra::WebService {

using Control::UserInterface;
using Platform::Callback;
using Platform::Json;
using Platform::Routine;
using std::string;

namespace {

// The co_await makes this a coroutine, so callers get a real routine to start or queue, and it
// ends by itself.
Routine WaitOneFrame() { co_await Platform::NextFrame(); }

string OfflineText() { return Localization::Translation::Get("general.network_connect_error"); }

}  // namespace

string WebBase::GetEncryptSession(const string&) { return {}; }
Routine WebBase::PostEmailUpdate(string, string, Action, Action) { return WaitOneFrame(); }
Routine WebBase::PostEmailUpdate(string, string, string, Action, Action) { return WaitOneFrame(); }
Routine WebBase::PostLogin(string, string, string) { return WaitOneFrame(); }
Routine WebBase::PostLogin(string, string, int) { return WaitOneFrame(); }
Routine WebBase::PostAutologin(string, string, string) { return WaitOneFrame(); }
Routine WebBase::PostGuestLogin(string) { return WaitOneFrame(); }
Routine WebBase::PostGuestRegister(string, string, Action, Action) { return WaitOneFrame(); }
Routine WebBase::PostRegister(string, string, string, int, Action) { return WaitOneFrame(); }
Routine WebBase::PostPasswordForgot(string, Action, Action) { return WaitOneFrame(); }
void WebBase::SetServerInfomation() {}
Routine WebBase::PostPasswordUpdate(string, string, string, Action, Action) { return WaitOneFrame(); }
Routine WebBase::PostDeleteAccount(string, string, Action, Action) { return WaitOneFrame(); }
Routine WebBase::UpdateUserCurrency(int, int, string, Action, Action, int, string) { return WaitOneFrame(); }
Routine WebBase::IngameActiveEventChecker(Callback<const Event::EventAnnouncement&>) { return WaitOneFrame(); }
Routine WebBase::IngameActiveEventChecker(Callback<const Json&, const string&>) { return WaitOneFrame(); }
Routine WebBase::PostTermsRefresh(string, Action, Action) { return WaitOneFrame(); }
void WebBase::LoginContinue(const string&, const string&) {}

bool WebBase::IsNetWorkConnected() const { return Platform::Device::IsReachable(); }

bool WebBase::IsNetWorkConnectedAndPopup() const {
    if (IsNetWorkConnected()) return true;
    UserInterface::ShowPopup(OfflineText());
    return false;
}

// The return value tells whether the action ran at once. After false it may still run later, from
// the popup, so the caller must not run it as well.
bool WebBase::IsNetWorkConnectedAndPopupAction(Action action) const {
    if (!IsNetWorkConnected()) {
        UserInterface::ShowRetryPopup(OfflineText(), action, true);
        return false;
    }
    action();
    return true;
}

void WebBase::RetryNetworkConnectCheck(Action success) const {
    if (IsNetWorkConnected()) {
        success();
    } else {
        // Each retry comes back through the check, so `success` cannot run while the device is
        // offline. The popup holds `this`, so the object must outlive it.
        UserInterface::ShowRetryPopup(OfflineText(), [this, success] { RetryNetworkConnectCheck(success); });
    }
}

string WebBase::GetUUID() const { return Platform::Device::Id(); }

// Only a key that is present and reads as false gives false. A null reply, as from a body that did
// not parse, has no key and gives true.
bool WebBase::HasTermsCheckPassed(const Json& reply) {
    return !Reply::Has(reply, LOGIN_KEY_TERMS_CHECK) || Reply::Truth(reply, LOGIN_KEY_TERMS_CHECK);
}

// The two overloads part on a missing key: for {} this one returns false and the other true. A
// text that is not JSON at all is logged and returns true.
bool WebBase::HasTermsCheckPassed(const string& replyText) {
    if (const auto reply = Platform::ParseJson(replyText)) return Reply::Truth(*reply, LOGIN_KEY_TERMS_CHECK);
    Control::Loggly::LogNotice("client.error.terms.check.redirect_code_exception", "The reply is not JSON.");
    return true;
}

}  // namespace Nimbra::WebService
