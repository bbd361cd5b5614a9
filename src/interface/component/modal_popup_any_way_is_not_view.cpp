/*
 * Shows a question with a "do not show again" toggle and remembers the answer per user. Setup
 * stores the key that OnClickOk later joins with the user id to save a mark. Callers ask IsSeen
 * with the same key before showing the popup, since Setup does not check it.
 */
#include "interface/component/modal_popup_any_way_is_not_view.h"

#include "foundation/config/constants.h"
#include "foundation/utility/player_prefs.h"
#include "platform/clock.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"

namespace Nimbra::Component::Transitory {

void ModalPopupAnyWayIsNotView::Setup(const std::string& key, const std::string& text, const std::string& okText,
                                      Platform::Action okEvent, bool cancelHide) {
    _keyValueString = key;
    message.SetText(text);
    okButton.SetText(okText);
    CloseOnClick(okButton, Constants::AUDIO::SFX::DIGI_CHIME_DROP, Guard([this, okEvent] { OnClickOk(okEvent); }));
    // Cancel only closes: a toggle that is switched on is not remembered this way.
    CloseOnClick(cancelButton, Constants::AUDIO::SFX::DIGI_CHIME_DROP);
    cancelButton.SetActive(!cancelHide);
}

// Any non-empty value counts. The stored date is not compared with today, so the mark does not
// expire.
bool ModalPopupAnyWayIsNotView::IsSeen(const std::string& key) {
    return !Platform::StoredSettings::GetString(key + Cloud::Manager::GetUserId()).empty();
}

void ModalPopupAnyWayIsNotView::OnClickOk(const Platform::Action& okEvent) {
    // The toggle is read at the moment of the click, and the mark is written before okEvent runs.
    if (notViewToggle.IsOn()) {
        Utility::PlayerPrefs::SetString(_keyValueString + Cloud::Manager::GetUserId(),
                                        Platform::Clock::LocalNow().Format("yy-MM-dd"));
    }
    okEvent();
}

}  // namespace Nimbra::Component::Transitory

NIMBRA_COMPONENT(Nimbra::Component::Transitory::ModalPopupAnyWayIsNotView)
