/*
 * Fills the terms popup with translated texts and binds its buttons. Start handles the labels and
 * the two page links, while the caller supplies confirm and cancel through SetButtons. Start
 * leaves those two buttons alone, so the calls may come in either order.
 */
#include "web_service/login/terms_popup.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "platform/desktop.h"
#include "platform/settings.h"

NIMBRA_COMPONENT(Nimbra::Login::Popup::TermsPopup)

namespace Nimbra::Login::Popup {

using Localization::Translation;

namespace {

// Appends the language part to the address: one ending in "/terms" becomes "/terms/kr" for Korean
// and "/terms/en" for every other language. A configured address must therefore come without that
// part.
void OpenPage(const char* setting, const char* builtIn) {
    const bool korean = Localization::Locality::GetLanguage() == Constants::LOCALE::KOREAN;
    Platform::Desktop::OpenUrl(Platform::Settings::Current().Link(setting, builtIn) + (korean ? "/kr" : "/en"));
}

}  // namespace

void TermsPopup::Start() {
    title.SetText(Translation::Get("register.view_terms_title"));
    eula_text.SetText("<" + Translation::Get("register.view_terms_eula") + ">");
    privacy_policy_text.SetText("<" + Translation::Get("register.view_terms_privacy_policy") + ">");
    confirm_text.SetText(Translation::Get("general.confirm"));
    cancel_text.SetText(Translation::Get("general.cancle"));
    eula_button.SetAction([] { OpenPage("licence_terms", "https://nimbra.example/terms"); });
    privacy_policy_button.SetAction([] { OpenPage("privacy_policy", "https://nimbra.example/privacy"); });
}

void TermsPopup::SetButtons(Platform::Action confirm, Platform::Action cancel) {
    Bind(confirm_button, confirm);
    Bind(cancel_button, cancel);
}

void TermsPopup::Bind(const Platform::Button& button, Platform::Action action) {
    // Clearing first lets a later SetButtons replace the earlier actions instead of adding to
    // them.
    button.ClearActions();
    if (!action) return;
    button.OnClick(action);
    button.OnClick(Guard([this] { Destroy(); }));
}

}  // namespace Nimbra::Login::Popup
