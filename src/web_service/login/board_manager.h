/*
 * Holds the widgets of the login screen and the link to the variant that drives them. The public
 * widgets are reached by the variants through their UIModel, while the private ones are bound by
 * the board itself.
 */
#pragma once

#include "interface/board/base_vertical_scroll.h"
#include "platform/engine.h"

namespace Nimbra::Login {

// A declaration is enough for the Ref below. The variant's header declares the board in the same
// way, so neither header has to include the other.
class LoginBase;

/// The login screen's widgets. The edition's login variant works them.
class BoardManager : public Board::BaseVerticalScroll {
public:
    void Awake() override;
    void Start() override;

    /// Fills the form with the account that has just been registered.
    void UpdateRegistrationAccountAndLogin() { DoInitEmailAndPassword(); }
    void ShowRegisterForm();
    static void CheckBoxClick();
    void ShowTwitter();
    static void LoadHelpPopup();

    Platform::Label emailTitleText{this, "emailTitleText"};
    Platform::Label passwordTitleText{this, "passwordTitleText"};
    Platform::InputField loginIdField{this, "loginIdField"};
    Platform::InputField loginPasswordField{this, "loginPasswordField"};
    Platform::Button forgotPasswordButton{this, "forgotPasswordButton"};
    Platform::Label forgotPasswordButtonText{this, "forgotPasswordButtonText"};
    Platform::Button loginButton{this, "loginButton"};
    Platform::Label loginButtonText{this, "loginButtonText"};
    Platform::Button registerButton{this, "registerButton"};
    Platform::Label joinButtonText{this, "joinButtonText"};
    Platform::Button guestButton{this, "guestButton"};
    Platform::Label guestMode{this, "guestMode"};
    Platform::Label termsText{this, "termsText"};
    Platform::Button settingButton{this, "settingButton"};
    Platform::Object loginForm{this, "loginForm"};
    // Hidden by the variant's common setup and shown by ShowRegisterForm. The four agreement
    // toggles are its children.
    Platform::Object registerContainer{this, "registerContainer"};
    // Rewritten over and over by the variant's typewriter routine, so text set here from elsewhere
    // lasts only until the next character.
    Platform::Label effectText{this, "effectText"};
    /// Seconds between two characters of the typewriter line.
    float effectSpeed = 0.05f;

    // Set in Awake and used from Start on.
    Platform::Ref<LoginBase> Login;

private:
    // Runs once in Start and again after a registration.
    void DoInitEmailAndPassword();

    Platform::Button socialButton{this, "socialButton"};
    Platform::Button helpButton{this, "helpButton"};
};

}  // namespace Nimbra::Login
