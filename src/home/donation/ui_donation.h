#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// The panels of the donation screen.
class UIDonation : public Platform::Component {
public:
    enum class PanelKind { BackGround, Standard, Top };

    /// Of the live screen.
    static Platform::Object GetPanel(PanelKind kind);
};

}  // namespace Nimbra
