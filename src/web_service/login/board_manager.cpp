/*
 * Joins the login widgets to the variant that the current publisher attaches. Awake obtains the
 * variant and gives it this board; Start binds the board's own buttons and then lets the variant
 * set up the rest. Awake has to come first, since Start and ShowTwitter use Login without a test.
 */
#include "web_service/login/board_manager.h"

#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/login/login_base.h"

NIMBRA_COMPONENT(Nimbra::Login::BoardManager)

namespace Nimbra::Login {

namespace SFX = Constants::AUDIO::SFX;

void BoardManager::Awake() {
    Login = PublisherManager::Current().AttachLogin(Self());
    Login->SetUIModel(this);
    Threading::MainThread::SetAndroidBackButtonToShowAppQuitPopUp("general.exit.simple");
}

void BoardManager::Start() {
    registerButton.OnClick(Guard([this] { ShowRegisterForm(); }));
    socialButton.OnClick(Guard([this] { ShowTwitter(); }));
    helpButton.OnClick(LoadHelpPopup);
    for (const char* mark :
         {"allAgreementToggleButton", "useTermToggleButton", "privateTermToggleButton", "ageTermToggleButton"}) {
        registerContainer.Child(mark).As<Platform::Button>().OnClick(CheckBoxClick);
    }

    // The order counts: the variant may hide widgets or begin a login in its second step, after
    // texts and buttons are in place.
    Login->SetUpUIsAndButtonEvents();
    Login->SetUpAutoLogin();
    DoInitEmailAndPassword();
    loginIdField.OnEndEdit([field = loginIdField](const std::string&) { field.Set("cursorPosition", 0); });
}

// The reference matters, as Delete then acts on the publisher's own record and not on a copy. It
// comes last because both fields are filled from that record.
void BoardManager::DoInitEmailAndPassword() {
    auto& registered = PublisherManager::Current().uiDataRegistrationAndLogin;
    loginIdField.SetText(registered.email);
    loginPasswordField.SetText(registered.password);
    registered.Delete();
}

void BoardManager::ShowRegisterForm() {
    LoginBase::PlayEffect(SFX::DIGI_TURN_ON);
    registerContainer.Show();
}

void BoardManager::CheckBoxClick() { LoginBase::PlayEffect(SFX::DIGI_DROP); }

void BoardManager::ShowTwitter() { Login->ShowTwitter(); }

void BoardManager::LoadHelpPopup() { Control::UserInterface::LoadHelpPopup(); }

}  // namespace Nimbra::Login
