/*
 * Shows a translated text and, on confirming, stores the local time if the toggle is on, then
 * turns the popup before calling back and destroying it.
 */
#include "interface/ui/special_popup.h"

#include "foundation/localization/translation.h"
#include "foundation/utility/player_prefs.h"
#include "platform/clock.h"
#include "progress/cloud/manager.h"

namespace Nimbra::UI::Popup {

using Localization::Translation;

void SpecialPopup::Start() {
    confirmButton.SetAction(Guard([this] { ConfirmAction(); }));
}

void SpecialPopup::SetContet(const std::string& keyValueString) {
    _keyValueString = keyValueString;
    contentText.SetText(Translation::GetOptional(keyValueString));
}

void SpecialPopup::SetViewCode(NotViewCode viewCode) {
    notViewToggle.SetText(Translation::GetOptional(ToggleTextKey(viewCode)));
}

void SpecialPopup::ConfirmAction() {
    // The popup lives on while it turns, so a second press must not store, animate and call back
    // again.
    confirmButton.ClearActions();
    if (notViewToggle.IsOn()) {
        // The translation key and the user id are joined without a separator; whoever reads the
        // setting must build the key the same way.
        Nimbra::Utility::PlayerPrefs::SetString(_keyValueString + Cloud::Manager::GetUserId(),
                                                Platform::Clock::LocalNow().ToString());
    }
    const auto turn = [self = Self()](float degrees) { self.Set("turn", degrees); };
    Platform::Tween::Number(Self(), 0, 90, 0.3f, turn).OnComplete(Guard([this] {
        _callback();
        Destroy();
    }));
}

}  // namespace Nimbra::UI::Popup

NIMBRA_COMPONENT(Nimbra::UI::Popup::SpecialPopup)
