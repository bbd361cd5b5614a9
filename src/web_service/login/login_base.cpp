/*
 * Supplies what the login variants share: music, common texts and buttons, the guest login and the
 * typewriter line. A variant passes its own submit action to SetUpCommonParts, which needs UIModel
 * to be set already. Requests and the typewriter run as routines, so these methods return before
 * the work is done.
 */
#include "web_service/login/login_base.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/client/web_manager.h"
#include "web_service/login/board_manager.h"

namespace Nimbra::Login {

using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
namespace Text = Platform::Text;

void LoginBase::ShowGuestWarning(Action ok, Action cancel) {
    UserInterface::ShowPopup(GuestWarningText(), {.okEvent = ok, .cancelEvent = cancel});
}

// A text "One.Two." becomes "One.\nTwo.\n" and, once trimmed, "One.\nTwo.".
std::string LoginBase::GuestWarningText() {
    // The break after the last sentence would only leave a gap above the buttons.
    return Text::TrimEnd(Text::Replace(Translation::Get("login.play_guest_warning"), ".", ".\n"));
}

void LoginBase::PlayEffect(const char* effect) {
    Control::Audio::StartSfx(effect, {.path = Constants::LOCAL_SFX::PATH, .local = true});
}

void LoginBase::SetUpCommonParts(Action submit) {
    Control::Audio::PlayBgm(Constants::AUDIO::BGM::OP, true);
    UIModel->termsText.SetText(Translation::Get("general.terms_text"));
    UIModel->guestMode.SetText(Translation::Get("login.play_guest_notice"));
    UIModel->registerContainer.Hide();

    UIModel->settingButton.SetAction([] { Control::Level::LoadScene(Constants::LEVELS::SETTING, true); });
    UIModel->forgotPasswordButton.SetAction(UserInterface::ShowInputResetPasswordPopup);
    // A guest login takes two steps: the button only opens the warning, and the login runs as that
    // popup's OK action.
    UIModel->guestButton.SetAction([login = Guard([this] { LoginAsGuest(); })] { ShowGuestWarning(login); });
    UIModel->loginButton.OnClick(submit);
    StartRoutine(TextEffector(UIModel->effectText, LOGIN_MSG, true));
}

// Callers open the loading overlay before they check the form, so it has to be closed here before
// the popup asks for input.
void LoginBase::RefuseEmptyForm() {
    UserInterface::SoftLoadingViewClose();
    PlayEffect(Constants::AUDIO::SFX::DIGI_BLIP_UP);
    UserInterface::ShowPopup(Translation::Get("login.input_credentials"));
}

void LoginBase::LoginAsGuest() {
    Cloud::Manager::runLoginProcess = true;
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_data"));
    StartRoutine(WebService::WebManager::Web().PostGuestLogin(Localization::Locality::GetLanguage()));
}

// The label and the text are taken by value because the coroutine runs on after its caller has
// returned. The 41 characters of LOGIN_MSG at 0.05 seconds each take at least 2.05 seconds,
// followed by the pause of one second.
Platform::Routine LoginBase::TextEffector(Platform::Label component, std::string defaultText, bool loop) {
    while (true) {
        for (int length = 1; length <= Text::Length(defaultText); ++length) {
            // Focus is checked before each character. While it is lost, length keeps its value, so
            // typing resumes at the same place.
            co_await Platform::UntilEvent([this] { return inFocus; });
            component.SetText(Text::Substring(defaultText, 0, length));
            co_await Platform::Seconds(UIModel->effectSpeed);
            co_await Platform::NextFrame();
        }
        // Without the loop the finished text stays on the label. With it, the waits below also
        // keep an empty text from spinning without a pause.
        if (!loop) co_return;
        co_await Platform::Seconds(1);
        component.SetText({});
        co_await Platform::NextFrame();
    }
}

}  // namespace Nimbra::Login
