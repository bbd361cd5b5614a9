#include "home/setting/register_container.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/validator.h"
#include "home/setting/password_rules.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/client/web_manager.h"
#include "web_service/consent/popup_age.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/login/login_base.h"
#include "web_service/native/push_notification_manager.h"

NIMBRA_COMPONENT(Nimbra::Setting::Component::RegisterContainer)

namespace Nimbra::Setting::Component {

using Control::UserInterface;
using Localization::Translation;
using Login::LoginBase;
using WebService::WebManager;
namespace SFX = Constants::AUDIO::SFX;

namespace {

std::string Required(const char* key) { return Translation::Get(key) + " (" + Translation::Get("term.required") + ")"; }

std::function<bool(const std::string&)> DiffersFrom(const Platform::InputField& original) {
    return [original](const std::string& text) { return !text.empty() && text != original.Text(); };
}

}  // namespace

void RegisterContainer::Awake() {
    BindTermView();
    BindAccountView();
    closeButton.OnClick([form = Self()] {
        LoginBase::PlayEffect(SFX::DIGI_COWBELL);
        form.Hide();
    });
}

void RegisterContainer::OnEnable() {
    termViewObject.Show();
    accountRegistrationViewObject.Hide();
    DoInitTermToggles();
    useTermText.SetText(Required("term.title"));
    privateTermText.SetText(Required("term.policy"));
    ageTermText.SetText(Required("term.age"));
    for (const auto& field :
         {registerEmailField, registerRetypeEmailField, registerPasswordField, registerRetypePasswordField})
        field.SetText({});
}

void RegisterContainer::BindTermView() {
    agePopup->SetAgeTermToggleEvent(Guard([this](bool isOn) { DoUpdateAgeTermToggle(isOn); }));
    allAgreementToggleButton.OnClick(
        Guard([this] { SetAgreements(!allAgreementToggle.IsOn(), !allAgreementToggle.IsOn()); }));
    useTermToggleButton.OnClick(Guard([this] { SetAgreements(!useTermToggle.IsOn(), privateTermToggle.IsOn()); }));
    privateTermToggleButton.OnClick(Guard([this] { SetAgreements(useTermToggle.IsOn(), !privateTermToggle.IsOn()); }));
    ageTermToggleButton.OnClick(
        Guard([this] { ageTermToggle.IsOn() ? DoUpdateAgeTermToggle(false) : agePopup->Show(false); }));
    useTermButton.OnClick([popup = useTermPopup] { popup.Show(); });
    privateTermButton.OnClick([popup = privateTermPopup] { popup.Show(); });
    ageTermButton.OnClick(Guard([this] { agePopup->Show(ageTermToggle.IsOn()); }));
    nextButton.OnClick(Guard([this] { DoOnNextButton(); }));
}

void RegisterContainer::BindAccountView() {
    BindCheck(registerEmailField, warnning_email_text, std::not_fn(Validator::ContainsEmail));
    BindCheck(registerRetypeEmailField, warnning_confirm_email_text, DiffersFrom(registerEmailField));
    BindCheck(registerPasswordField, warnning_password_text, std::not_fn(PasswordRules::IsAcceptable));
    BindCheck(registerRetypePasswordField, warnning_confirm_password_text, DiffersFrom(registerPasswordField));
    registerConfirmButton.OnClick(Guard([this] { RegisterSubmit(); }));
}

void RegisterContainer::BindCheck(const Platform::InputField& field, const Platform::Object& warning,
                                  std::function<bool(const std::string&)> isWrong) {
    field.OnEndEdit(Guard([this, warning, isWrong](const std::string& text) {
        warning.SetActive(isWrong(text));
        DoCheckConfirmButton();
    }));
    // A keyboard has no "done" key that ends the last edit, so input that is right counts at once.
    field.OnChanged(Guard([this, warning, isWrong](const std::string& text) {
        if (isWrong(text)) return registerConfirmButton.SetInteractable(false);
        warning.Hide();
        DoCheckConfirmButton();
    }));
}

void RegisterContainer::DoInitTermToggles() {
    ageTermToggle.SetOn(false);
    SetAgreements(false, false);
}

void RegisterContainer::SetAgreements(bool useTerm, bool privateTerm) {
    useTermToggle.SetOn(useTerm);
    privateTermToggle.SetOn(privateTerm);
    allAgreementToggle.SetOn(useTerm && privateTerm);
    DoCheckNextButton();
}

void RegisterContainer::DoUpdateAgeTermToggle(bool isOn) {
    ageTermToggle.SetOn(isOn);
    DoCheckNextButton();
}

void RegisterContainer::DoCheckNextButton() {
    nextButton.SetInteractable(useTermToggle.IsOn() && privateTermToggle.IsOn() && ageTermToggle.IsOn());
}

void RegisterContainer::DoOnNextButton() {
    DoInitTermToggles();
    termViewObject.Hide();
    accountRegistrationViewObject.Show();
    DoCheckConfirmButton();
}

void RegisterContainer::DoCheckConfirmButton() {
    bool complete = true;
    for (const auto& warning :
         {warnning_email_text, warnning_confirm_email_text, warnning_password_text, warnning_confirm_password_text})
        complete &= !warning.IsActiveSelf();
    for (const auto& field :
         {registerEmailField, registerRetypeEmailField, registerPasswordField, registerRetypePasswordField})
        complete &= !field.Text().empty();
    registerConfirmButton.SetInteractable(complete);
}

void RegisterContainer::RegisterSubmit() {
    const std::string email = Platform::Text::Trim(registerEmailField.Text());
    const std::string retypedEmail = Platform::Text::Trim(registerRetypeEmailField.Text());
    const std::string password = registerPasswordField.Text(), retypedPassword = registerRetypePasswordField.Text();

    const char* error = nullptr;
    if (email.empty() || retypedEmail.empty() || password.empty() || retypedPassword.empty()) {
        error = "register.fill_all_fields";
    } else if (email != retypedEmail) {
        error = "register.emails_must_match";
    } else if (password != retypedPassword) {
        error = "register.passwords_must_match";
    }
    LoginBase::PlayEffect(error ? SFX::DIGI_BLIP_UP : SFX::DIGI_TURN_ON);
    if (error) {
        UserInterface::ShowPopup(Translation::Get(error));
        return;
    }
    const auto apply = [this, email, password] {
        if (!IsAccountConvert) return ApplyRegister(email, password);
        StartRoutine(ApplyGuestConvert(email, password));
    };
    UserInterface::ShowPopup(
        Translation::GetFormat("register.confirm_email", "<b>" + Platform::RichText::Escape(email) + "</b>"),
        {.okEvent = Guard(apply)});
}

void RegisterContainer::ApplyRegister(const std::string& email, const std::string& password) {
    StartRoutine(WebManager::Web().PostRegister(email, password, Localization::Locality::GetLanguage(), 0,
                                                Guard([this] { InvokeFinishedRegistration(); })));
}

// The overlay keeps the player from sending twice, and from closing the form on the answer.
Platform::Routine RegisterContainer::ApplyGuestConvert(std::string email, std::string password) {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("general.processing"), true);
    Platform::Completion<> accepted;
    co_await WebManager::Web().PostGuestRegister(email, password, accepted, {});
    if (!accepted.IsDone()) co_return UserInterface::SoftLoadingViewCloseDown();

    Platform::Completion<std::shared_ptr<Cloud::Save::User>> reloaded;
    Cloud::Manager::Player->ReloadRemoteUserAsync(reloaded);
    co_await reloaded;
    UserInterface::SoftLoadingViewCloseDown();
    PublisherManager::Current().uiDataRegistrationAndLogin.Update(email, password);
    IsAccountConvert = false;
    InvokeFinishedRegistration();
}

void RegisterContainer::InvokeFinishedRegistration() {
    Self().Hide();
    UserInterface::ShowPopupOK(Translation::Get("register.success"), onFinishedRegistration);
    Native::PushNotificationManager::CancelAllNotifications();
}

}  // namespace Nimbra::Setting::Component
