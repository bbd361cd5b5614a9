/*
 * Holds the common course of the account popups and the three that use it. The OK button first
 * makes sure that no field is blank, then calls the `Submit` of the actual popup, which runs its
 * own checks, puts up the waiting overlay and sends the request. Local checks come before the
 * overlay, so a rejected input leaves the form open as it was. What follows a successful request
 * is in the action that each `Submit` passes along.
 */
#include "home/setting/account_input_popup.h"

#include <algorithm>

#include "foundation/localization/translation.h"
#include "foundation/validator.h"
#include "home/setting/email_input_popup.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::Setting::Component {

using Cloud::Manager;
using Cloud::Prompts::Tell;
using Control::UserInterface;
using Platform::Action;
using Platform::InputField;
using WebService::SessionArbiter;
using WebService::WebManager;

void AccountInputPopup::Start() {
    closebutton.SetAction(Guard([this] { Close(); }));
    okButton.SetAction(Guard([this] {
        const bool hasGap = std::ranges::any_of(Fields(), [](const InputField& field) { return field.Text().empty(); });
        hasGap ? Tell("register.fill_all_fields") : Submit();
    }));
}

std::vector<InputField> AccountInputPopup::Fields() const {
    std::vector<InputField> fields;
    for (const auto& item : Self().Child("fields").Children()) {
        // The "masked" property tells input fields from the other children. Its presence counts,
        // not its value. A field placed outside "fields" would escape both the check for blanks
        // and the clearing on close.
        if (item.Has("masked")) fields.push_back(item.As<InputField>());
    }
    return fields;
}

// The overlay cannot be cancelled: closing the popup behind it would drop the answer.
Action AccountInputPopup::Wait(const std::string& statusKey) {
    // The overlay appears during this call and not when the returned action runs, so call it only
    // once the request is certain to be sent.
    UserInterface::ShowAndGetSoftLoadingView(Localization::Translation::Get(statusKey), true);
    return UserInterface::SoftLoadingViewCloseDown;
}

// A change of password removes the stored session, and its address with it.
std::string AccountInputPopup::LoginEmail() {
    // The player is touched only when the session has no address, and must be loaded in that case.
    return SessionArbiter::Email.empty() ? Manager::Player->User->Email : SessionArbiter::Email;
}

// Tells the player about a mismatch itself, so a caller only has to stop when it returns false.
bool AccountInputPopup::RequireSame(const InputField& password, const InputField& repeated) {
    const bool same = password.Text() == repeated.Text();
    if (!same) Tell("register.passwords_must_match");
    return same;
}

void AccountInputPopup::Close() {
    // Empties the fields before hiding, so that typed passwords do not show up again when the
    // popup is reopened.
    for (const auto& field : Fields()) field.SetText({});
    Self().Hide();
}

void EmailInputPopup::Submit() {
    const std::string newEmail = emailInputField.Text();
    if (!Validator::IsValidEmail(newEmail)) return Tell("login.invalid_email");
    const Action endWait = Wait("loading.save_email_data");
    // Keeps its own copy of the address, since the field may have changed by the time the answer
    // arrives, and `Close` empties it.
    const Action changed = Guard([this, newEmail, endWait] {
        endWait();
        OkCallback(newEmail);
        Close();
        // The user's record and the session are updated together, because `LoginEmail` may take
        // the address from either one.
        Manager::Player->User->Email = newEmail;
        SessionArbiter::UpdateEmail(newEmail);
    });
    // The request names the account by its old address, which is why the record is changed only
    // after success. The other action just lifts the overlay and leaves the popup open with its
    // text.
    StartRoutine(WebManager::Web().PostEmailUpdate(Manager::Player->User->Email, newEmail, passwordInputField.Text(),
                                                   changed, endWait));
}

/// Changes the account's password. The next start asks for it.
class PasswordInputPopup : public AccountInputPopup {
private:
    void Submit() override {
        if (!RequireSame(newPasswordInputField, confirmNewPasswordInputField)) return;
        const Action endWait = Wait("loading.save_passward_data");
        const Action changed = Guard([this, endWait] {
            endWait();
            Close();
            // From here on `LoginEmail` relies on the address in the user's record.
            SessionArbiter::DeleteData();
        });
        StartRoutine(WebManager::Web().PostPasswordUpdate(LoginEmail(), oldPasswordInputField.Text(),
                                                          newPasswordInputField.Text(), changed, endWait));
    }

    InputField oldPasswordInputField{this, "oldPasswordInputField"};
    InputField newPasswordInputField{this, "newPasswordInputField"};
    InputField confirmNewPasswordInputField{this, "confirmNewPasswordInputField"};
};

/// Deletes the account with all its data, and ends on the login screen.
class DeleteAccountPopup : public AccountInputPopup {
private:
    void Submit() override {
        if (!RequireSame(passwordInputField, confirmPasswordInputField)) return;
        // Captures nothing of the popup, and does not lift the overlay itself, so the form stays
        // covered while the data is deleted.
        const Action deleted = [] { Manager::Player->DeleteAccountAndData(); };
        // `Wait` runs while the arguments are being built, so the overlay is up before the routine
        // starts; the action it returns becomes the last argument.
        StartRoutine(WebManager::Web().PostDeleteAccount(LoginEmail(), passwordInputField.Text(), deleted,
                                                         Wait("loading.save_passward_data")));
    }

    InputField passwordInputField{this, "passwordInputField"};
    InputField confirmPasswordInputField{this, "confirmPasswordInputField"};
};

}  // namespace Nimbra::Setting::Component

NIMBRA_COMPONENT(Nimbra::Setting::Component::EmailInputPopup)
NIMBRA_COMPONENT(Nimbra::Setting::Component::PasswordInputPopup)
NIMBRA_COMPONENT(Nimbra::Setting::Component::DeleteAccountPopup)
