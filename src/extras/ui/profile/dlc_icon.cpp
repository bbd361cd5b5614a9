/*
 * Mirrors one state into `Enable`, the "opened" property and the inherited controller, whose
 * result it returns.
 */
#include "extras/ui/profile/dlc_icon.h"

namespace Nimbra::UI::Profile {

bool DlcIcon::ActiveState(bool state) {
    Enable = state;
    Self().Set("opened", state);
    return StateController::ActiveState(state);
}

}  // namespace Nimbra::UI::Profile

NIMBRA_COMPONENT(Nimbra::UI::Profile::DlcIcon)
