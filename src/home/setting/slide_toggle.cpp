#include "home/setting/slide_toggle.h"

#include "foundation/utility/player_prefs.h"

NIMBRA_COMPONENT(Nimbra::Setting::Component::SlideToggle)

namespace Nimbra::Setting::Component {

void SlideToggle::Start() {
    button.OnClick(Guard([this] { SetState(state == ON ? OFF : ON); }));
}

void SlideToggle::SetState(int newState) {
    state = newState;
    onImage.SetActive(state == ON);
    offImage.SetActive(state != ON);
    if (!PrefKey.empty()) Utility::PlayerPrefs::SetInt(PrefKey, state);
    stateToggledCallback(state);
}

}  // namespace Nimbra::Setting::Component
