#pragma once

#include "interface/ui/state_controller.h"

namespace Nimbra::UI::Profile {

/// Shows whether the player has opened one extra content. Its `Behaviour` gives `dlcKind`, the number of its `Kind`.
class DlcIcon : public Utility::StateController {
public:
    enum class Kind { christmas, aprilfools, valentine, v_route, v_after, nerithbehind, dal_bad_dlc, ivrel_after };

    bool ActiveState(bool state) override;
    Kind DlcKind() const { return static_cast<Kind>(Field("dlcKind").AsInt()); }

    bool Enable = false;
};

}  // namespace Nimbra::UI::Profile
