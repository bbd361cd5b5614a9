/*
 * Fills the language and account popups of the settings screen for the global edition. The popups
 * own their widgets; the methods set texts, visibility and actions on them. The account popup's
 * look depends on the player: ShowMemberParts switches between guest and member parts, first in
 * AccountPopupSetViewData and again when a guest finishes registering. Logging out goes through
 * AccountPopupLogout, which ends the session and loads the login.
 */
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "home/setting/change_language_popup.h"
#include "home/setting/email_input_popup.h"
#include "home/setting/manage_account_popup.h"
#include "home/setting/register_container.h"
#include "home/setting/with_sound.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/edition/publisher_global.h"
#include "web_service/edition/shared_steps.h"

namespace Nimbra {

using Cloud::Manager;
using Control::UserInterface;
using Localization::Locality;
using Localization::Translation;
using Platform::Action;
using Platform::Object;
namespace SFX = Constants::AUDIO::SFX;

namespace {

Action Shows(const Object& item) {
    return [item] { item.Show(); };
}

// False also when nobody is logged in, so its opposite does not prove a member;
// AccountPopupSetViewData checks for a player before it relies on that.
bool IsGuest() { return Manager::IsLoggedIn() && Manager::Player && Manager::Player->IsGuestPlayer(); }

void ShowMemberParts(Setting::Component::ManageAccountPopup& popup, bool member) {
    popup.emailPanel.SetActive(member);
    popup.changeEmailButton.SetActive(member);
    popup.changePasswordButton.SetActive(member);
    popup.uniqueIdPanel.SetActive(!member);
    popup.pleaseSignUpText.SetActive(!member);
    popup.registerButton.SetActive(!member);
    // The player test matters for AccountPopupFinishedRegistration, which asks for the member
    // parts without checking. Escaping keeps markup characters in an address from being read as
    // rich text.
    if (member && Manager::Player) popup.emailText.SetText(Platform::RichText::Escape(Manager::Player->User->Email));
}

}  // namespace

void PublisherGlobal::SetChangeLanguagePopupToggle(const Toggles& toggles, const Texts& locales) {
    // The shorter list sets the bound: three toggles and two locales touch only indexes 0 and 1.
    for (size_t index = 0; index < std::min(toggles.size(), locales.size()); ++index) {
        toggles[index].SetOn(locales[index] == Locality::GetLanguage());
        if (locales[index] == Constants::LOCALE::TAIWAN) toggles[index].Parent().Hide();
    }
}

void PublisherGlobal::OnClickChangeLanguage(const Toggles& toggles, const Texts& locales,
                                            Platform::Callback<Action> changeLanguage, Action closePopup) {
    // A text-message screen holds its thread in the old language, so there is no going back to it.
    const std::string referrer = Platform::StoredSettings::GetString(Constants::SETTING::PREFS::REFERRING_LEVEL);
    if (!Platform::Text::Contains(referrer, "TextMessage")) return changeLanguage(closePopup);

    for (size_t index = 0; index < std::min(toggles.size(), locales.size()); ++index) {
        // Only a switched-on toggle for a new locale raises the question: with English current and
        // Korean switched on, only Korean passes.
        if (!toggles[index].IsOn() || locales[index] == Constants::LOCALE::TAIWAN ||
            locales[index] == Locality::GetLanguage())
            continue;
        const auto change = [changeLanguage] {
            // Loading the main menu takes the place of closePopup as the follow-up, so the player
            // does not return to the old thread.
            changeLanguage([] { Control::Level::LoadScene(Constants::LEVELS::MAIN_MENU, true); });
        };
        UserInterface::ShowPopup(
            Translation::Get("popup.lang_change_warning"),
            {.okEvent = WithSound(SFX::DIGI_COWBELL, change), .cancelEvent = WithSound(SFX::DIGI_COWBELL, closePopup)});
    }
}

void PublisherGlobal::SetLanguageChangedAction(Setting::Component::ChangeLanguagePopup& popup,
                                               LanguageHandler onLanguageChanged) {
    popup.onLanguageChanged = onLanguageChanged;
}

void PublisherGlobal::SetActiveManageAccountPopup(bool isActive, const Object& globalPopup,
                                                  const Object& tellwickPopup) {
    globalPopup.SetActive(isActive);
    tellwickPopup.Hide();
}

void PublisherGlobal::SetAccountPopup(AccountPopup& popup) {
    // Copies the label rather than capturing popup, so the callback holds no reference to the
    // popup itself.
    popup.emailInputPopup->OkCallback = [label = popup.emailText](const std::string& email) {
        label.SetText(Platform::RichText::Escape(email));
    };
}

void PublisherGlobal::AccountPopupEnable(AccountPopup& popup) {
    popup.changeEmailText.SetText(Translation::Get("setting.change_email"));
    popup.changePasswordText.SetText(Translation::Get("setting.change_password"));
    popup.registerText.SetText(Translation::Get("register.register"));
    if (IsGuest()) popup.pleaseSignUpText.SetText(Translation::Get("setting.guest_warning"));
    popup.logoutText.SetText(Translation::Get("setting.logout"));
    popup.deleteAccountText.SetText(Translation::Get("setting.delete_account"));
}

void PublisherGlobal::AccountPopupOnDestroy(AccountPopup& popup) {
    // Drops the callback that AccountPopupSetViewData set, as it refers to this popup; the
    // container may be empty by now, hence the test.
    if (const auto form = popup.registerContainer.Get()) form->onFinishedRegistration = {};
}

void PublisherGlobal::AccountPopupSetViewData(AccountPopup& popup) {
    Edition::ResetAccountPopup(popup);
    popup.changeEmailButton.SetAction(WithSound(SFX::DIGI_CHIME_DROP, Shows(popup.emailInputPopup.Item())));
    popup.changePasswordButton.SetAction(WithSound(SFX::DIGI_CHIME_DROP, Shows(popup.passwordInputPopup)));
    // Without a player the popup stays as the reset left it, apart from the two actions set above.
    if (!Manager::IsLoggedIn() || !Manager::Player) return;

    ShowMemberParts(popup, !IsGuest());
    if (IsGuest()) {
        popup.uniqueIdText.SetText(Manager::Player->GetUserUniqueId());
        popup.registerContainer->IsAccountConvert = true;
        // The lambda captures popup by reference, so it is wrapped in Guard and cleared again in
        // AccountPopupOnDestroy.
        popup.registerContainer->onFinishedRegistration = popup.Guard([&popup] { popup.FinishedRegistration(); });
        popup.registerButton.SetAction(WithSound(SFX::DIGI_OFF, Shows(popup.registerContainer.Item())));
    }
    popup.logOutButton.SetAction(WithSound(SFX::DIGI_OFF, AccountPopupLogout));
    // Deleting takes two steps: agreeing to the warning only opens deleteAccountPopup.
    popup.deleteAccountButton.SetAction(WithSound(SFX::DIGI_OFF, [confirm = Shows(popup.deleteAccountPopup)] {
        UserInterface::ShowPopup(Translation::Get("setting.delete_account_warning"), {.okEvent = confirm});
    }));
}

void PublisherGlobal::AccountPopupFinishedRegistration(AccountPopup& popup) {
    popup.registerContainer.Item().Hide();
    // Passes true outright instead of !IsGuest(), so the member parts show whatever the player
    // object still says.
    ShowMemberParts(popup, true);
    Control::Level::LoadLogin(true);
}

void PublisherGlobal::AccountPopupLogout() {
    if (!Manager::IsLoggedIn()) return;
    // The loading view goes up before the session ends and comes down before the login loads, so
    // it covers just EndSession.
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.logout_user"));
    Edition::EndSession();
    UserInterface::SoftLoadingViewCloseDown();
    Control::Level::LoadLogin(false);
}

}  // namespace Nimbra
