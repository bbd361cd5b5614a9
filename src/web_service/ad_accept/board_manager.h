#pragma once

#include "platform/engine.h"

namespace Nimbra::Setting::Component {
class SlideToggle;
}

namespace Nimbra::AdAccept {

/// Asks whether advertisements may be sent as notifications: once, and again after a login reward.
class BoardManager : public Platform::Component {
public:
    void Start() override;
    static void okButtonHandler();
    static void LoadNextLevel();

private:
    Platform::Label infoText{this, "infoText"};
    Platform::Label toggleText{this, "toggleText"};
    Platform::Link<Setting::Component::SlideToggle> advertisementSlideToggle{this, "advertisementSlideToggle"};
    Platform::Button okButton{this, "okButton"};
};

}  // namespace Nimbra::AdAccept
