/*
 * Turns a guest into a registered account. Initalize() wires the buttons and fills in the terms;
 * submitting checks the input, raises the loading overlay and posts the conversion. On success the
 * player's user is reloaded before the popup goes away, and on failure only the overlay closes, so
 * the entries stay for another try.
 */
#include "web_service/consent/register_popup.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/client/web_manager.h"
#include "web_service/consent/popup_accept_terms.h"

NIMBRA_COMPONENT(Nimbra::UI::Popup::RegisterPopup)

namespace Nimbra::UI::Popup {

using Control::Audio;
using Control::UserInterface;
using Localization::Translation;
namespace SFX = Constants::AUDIO::SFX;

void RegisterPopup::Initalize() {
    CloseButton.SetAction(Guard([this] {
        Audio::StartSfx(SFX::DIGI_COWBELL);
        Destroy();
    }));
    SubMitButton.SetAction(Guard([this] { RegisterSubmit(); }));
    ViewTermsButton.SetAction(Guard([this] { ToggleTerms(); }));
    termsText.SetText(PopupAcceptTerms::ReadTxt());
    // Moves the popup under the topmost canvas.
    Self().SetParent(UserInterface::GetHighestOrderCanvas());
}

void RegisterPopup::ToggleTerms() {
    Audio::StartSfx(SFX::DIGI_CHIRP);
    // The flag, not the container, is what decides the next state, so the container should be
    // switched only here.
    termsOpen = !termsOpen;
    registerTermsContainer.SetActive(termsOpen);
}

// Returns the translation key of the first problem, or nullptr when the input may be sent. Empty
// fields are reported before a missing agreement, and that before differing passwords.
const char* RegisterPopup::FindInputError(const std::string& email) const {
    const std::string password = registerPasswordField.Text(), retyped = registerRetypePasswordField.Text();
    if (email.empty() || password.empty() || retyped.empty()) return "register.fill_all_fields";
    if (!registerAgreeCheckbox.IsOn()) return "register.must_agree";
    return password == retyped ? nullptr : "register.passwords_must_match";
}

void RegisterPopup::RegisterSubmit() {
    // Only the address is trimmed; spaces in a password count as part of it.
    const std::string email = Platform::Text::Trim(registerEmailField.Text());
    if (const char* error = FindInputError(email)) {
        Audio::StartSfx(SFX::DIGI_BLIP_UP);
        UserInterface::ShowPopup(Translation::Get(error));
        return;
    }
    Audio::StartSfx(SFX::DIGI_TURN_ON);
    // Shown before the request starts. From here each outcome has to close it: the failure
    // callback does so directly, the success path in FinishConversion().
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("general.processing"));
    StartRoutine(WebService::WebManager::Web().PostGuestRegister(email, registerPasswordField.Text(),
                                                                 Guard([this] { FinishConversion(); }),
                                                                 UserInterface::SoftLoadingViewCloseDown));
}

void RegisterPopup::FinishConversion() {
    // The reload ends later, so the callback holds a handle to the popup and does not use `this`.
    Cloud::Manager::Player->ReloadRemoteUserAsync([popup = Self()](const std::shared_ptr<Cloud::Save::User>& user) {
        // The new user is stored first, so the player's data is current by the time the success
        // message appears.
        Cloud::Manager::Player->User = user;
        popup.Destroy();
        UserInterface::SoftLoadingViewCloseDown();
        UserInterface::ShowPopup(Translation::Get("register.success"));
    });
}

}  // namespace Nimbra::UI::Popup
