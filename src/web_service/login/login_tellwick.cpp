/*
 * Signs in through the publisher's kit instead of the form. The automatic login hides the form and
 * its buttons, waits for the connection check, and then runs the kit's Init and Login in turn.
 * Success posts the kit's identity to the game's server; failure offers a retry.
 */
#include "web_service/login/login_tellwick.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "web_service/client/web_manager.h"
#include "web_service/login/board_manager.h"
#include "web_service/sdk/tellwick_sdk.h"

namespace Nimbra::Login {

using Control::UserInterface;
using Localization::Translation;
using SDK::Tellwick::TellwickSDK;
using WebService::WebManager;

void LoginTellwick::SetUpUIsAndButtonEvents() {
    SetUpCommonParts(Guard([this] { Submit(); }));
}

void LoginTellwick::SetUpAutoLogin() {
    Cloud::Manager::SetIsLoggedIn(false);
    UIModel->loginForm.Hide();
    UIModel->registerButton.Hide();
    UIModel->loginButton.Hide();
    // The kit is asked from the callback of the connection check, not directly.
    WebManager::Web().RetryNetworkConnectCheck(Guard([this] { AskKit(); }));
}

void LoginTellwick::ShowTwitter() {
    PlayEffect(Constants::AUDIO::SFX::MUSIC_GLASS_OK_DOWN);
    UserInterface::OpenLinkOrCopy(Constants::EXTERNAL_LINKS::FACEBOOK::TWK_NIMBRA_MESSENGER());
}

// Init and Login share one failure action. Its retry calls AskKit again, so a failed Login also
// repeats Init.
void LoginTellwick::AskKit() {
    const Platform::Action offerRetry = Guard([this] {
        UserInterface::ShowRetryPopup(Translation::Get("general.error_login"), Guard([this] { AskKit(); }), true);
    });
    const Platform::Action signedIn = Guard([this] { LoginWithKitIdentity(); });
    TellwickSDK::I().Init(Guard([signedIn, offerRetry] { TellwickSDK::I().Login(signedIn, offerRetry); }), offerRetry);
}

// Reads the kit's e-mail, user ID and guest flag, so it may run only after the kit reported a
// login. The guest flag is sent as 1 for a guest and 0 otherwise.
void LoginTellwick::LoginWithKitIdentity() {
    const TellwickSDK& sdk = TellwickSDK::I();
    Cloud::Manager::runLoginProcess = true;
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.auto_login"));
    StartRoutine(WebManager::Web().PostLogin(sdk.GetEmail(), sdk.GetUserID(), sdk.GetGuest() ? 1 : 0));
}

void LoginTellwick::Submit() {
    const std::string name = UIModel->loginIdField.Text();
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_data"));
    if (name.empty()) return RefuseEmptyForm();

    PlayEffect(Constants::AUDIO::SFX::DIGI_WELCOME);
    // Set only after the name has passed the check, so a refused form leaves the flag as it was.
    Cloud::Manager::runLoginProcess = true;
    // The UUID takes the place that the user ID has in the kit's login.
    StartRoutine(WebManager::Web().PostLogin(name, WebManager::Web().GetUUID(), 0));
}

}  // namespace Nimbra::Login
