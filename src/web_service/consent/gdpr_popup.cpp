/*
 * Shows the consent text from a resource and gives the buttons the caller's actions. If the
 * resource is missing, the label keeps its text.
 */
#include "web_service/consent/gdpr_popup.h"

NIMBRA_COMPONENT(Nimbra::GDPR::GDPRPopup)

namespace Nimbra::GDPR {

void GDPRPopup::Start() {
    if (const auto text = Platform::Resources::LoadText("GDPR/GDPR_Text")) content.SetText(*text);
}

void GDPRPopup::SetButton(Platform::Action okAction, Platform::Action cancelAction) {
    okButton.SetAction(okAction);
    cancelButton.SetAction(cancelAction);
    // The handlers capture a handle to the popup, not `this`, and are added after the actions are
    // set.
    for (const auto& button : {okButton, cancelButton}) button.OnClick([popup = Self()] { popup.Destroy(); });
}

}  // namespace Nimbra::GDPR
