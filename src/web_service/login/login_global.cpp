/*
 * Handles login by stored session or by e-mail and password, with the guest path inherited from
 * the base. The setup fills the form's labels and hands Submit to the shared parts; the automatic
 * login then starts a request if a session is stored. Both ways set runLoginProcess, open the
 * overlay and start a web request as a routine.
 */
#include "web_service/login/login_global.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/client/web_manager.h"
#include "web_service/login/board_manager.h"

namespace Nimbra::Login {

using Control::UserInterface;
using Localization::Locality;
using Localization::Translation;
using WebService::SessionArbiter;
using WebService::WebManager;

void LoginGlobal::SetUpUIsAndButtonEvents() {
    UIModel->emailTitleText.SetText(Translation::Get("login.input.title.email"));
    UIModel->passwordTitleText.SetText(Translation::Get("login.input.title.password"));
    UIModel->forgotPasswordButtonText.SetText(Translation::Get("login.button.lost_password"));
    UIModel->joinButtonText.SetText(Translation::Get("login.button.join"));
    UIModel->loginButtonText.SetText(Translation::Get("login.button.login"));
    SetUpCommonParts(Guard([this] { Submit(); }));
}

void LoginGlobal::SetUpAutoLogin() {
    // Comes before the early return, so the logged-in state is reset even when no automatic login
    // follows.
    Cloud::Manager::SetIsLoggedIn(false);
    // Both conditions leave the player at the form: no stored login, or secondAutoLogin already
    // set.
    if (!SessionArbiter::HasAutoLogin() || Cloud::Manager::secondAutoLogin) return;
    Cloud::Manager::runLoginProcess = true;
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.auto_login"));
    StartRoutine(
        WebManager::Web().PostAutologin(SessionArbiter::Email, SessionArbiter::SessionId, Locality::GetLanguage()));
}

void LoginGlobal::ShowTwitter() {
    PlayEffect(Constants::AUDIO::SFX::MUSIC_GLASS_OK_DOWN);
    Platform::Desktop::OpenUrl(Constants::EXTERNAL_LINKS::TWITTER::MAIN());
}

// Checks the connection, opens the overlay, then checks the input. Only a form with both fields
// filled reaches the server.
void LoginGlobal::Submit() {
    if (!WebManager::Web().IsNetWorkConnected()) {
        // The retry starts Submit from the top, so the connection is tested again and the fields
        // are read afresh.
        UserInterface::ShowRetryPopup(Translation::Get("general.network_connect_error"), Guard([this] { Submit(); }),
                                      true);
        return;
    }
    // Set first, so that the overlay offers its cancel button.
    Cloud::Manager::runLoginProcess = true;
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_data") + " [2]");
    // Only the e-mail is trimmed: " a@b " is sent as "a@b", and one made of blanks counts as
    // empty. The password goes out exactly as typed, since blanks may belong to it.
    const std::string email = Platform::Text::Trim(UIModel->loginIdField.Text());
    const std::string password = UIModel->loginPasswordField.Text();
    if (email.empty() || password.empty()) return RefuseEmptyForm();

    PlayEffect(Constants::AUDIO::SFX::DIGI_WELCOME);
    StartRoutine(WebManager::Web().PostLogin(email, password, Locality::GetLanguage()));
}

}  // namespace Nimbra::Login
