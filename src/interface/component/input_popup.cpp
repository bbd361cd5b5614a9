/*
 * Asks the player for a line of text and hands it to whichever action the last Open method stored.
 * An Open method fills the title and field through DoInitUI and then sets OkCallback, which must
 * happen before OK is pressed. Confirm trims the text, runs the callback and closes; the close
 * button skips the callback.
 */
#include "interface/component/input_popup.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/client/web_base.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::Component {
namespace {

using Control::UserInterface;
using Localization::Translation;

// The reply arrives later, so each handler keeps only its key, a string literal that outlives the
// request, and looks up the translation when it runs.
void RequestPasswordReset(const std::string& address) {
    const auto report = [](const char* key) { return [key] { UserInterface::ShowPopupOK(Translation::Get(key)); }; };
    Threading::MainThread::EnqueueCoroutine(WebService::WebManager::Web().PostPasswordForgot(
        address, report("login.reset_email_sent"), report("login.non_existing_email")));
}

}  // namespace

void InputPopup::Awake() {
    closebutton.OnClick(Guard([this] {
        Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHAR);
        DoSetActiveFalse();
    }));
    okButton.OnClick(Guard([this] { Confirm(); }));
}

InputPopup& InputPopup::SetParent(const Platform::Object& canvas) {
    Self().SetParent(canvas);
    return *this;
}

// The field starts with the current name. On OK the caller's action gets the new name first, and
// only then is it saved.
void InputPopup::OpenProfileName(Platform::Callback<std::string> nameUpdateAction) {
    DoInitUI("general.name_please", Cloud::Manager::GetPlayerName());
    OkCallback = [nameUpdateAction](const std::string& name) {
        nameUpdateAction(name);
        Cloud::Manager::SavePlayerName(name, {}, false);
    };
}

void InputPopup::OpenResetPassword() {
    DoInitUI("login.type_in_email", {});
    OkCallback = RequestPasswordReset;
}

// Both buttons end here. It undoes SetParent, whichever canvas the popup was lent to.
void InputPopup::DoSetActiveFalse() {
    Self().Hide();
    Self().SetParent(UserInterface::DoGetTopCanvas());
}

void InputPopup::DoInitUI(const char* titleKey, const std::string& text) {
    Self().Show();
    labelText.SetText(Translation::Get(titleKey));
    inputField.SetText(text);
    inputField.Focus();
}

// " Ana " reaches the callback as "Ana"; three spaces become empty, so the popup closes without a
// callback. The callback runs before the popup hides, so it must not reopen this same popup.
void InputPopup::Confirm() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHIME_DROP);
    const std::string text = Platform::Text::Trim(inputField.Text());
    if (!text.empty()) OkCallback(text);
    DoSetActiveFalse();
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::InputPopup)
