#pragma once

#include "interface/component/base_transitory.h"

namespace Nimbra::Chat::Component {

/// Base of the popups that end a script. Their exit button does not close them; the next scene does.
class ClosingPopup : public Nimbra::Component::Transitory::BaseTransitory {
protected:
    void SetExitAction(Platform::Action action);

private:
    Platform::Button exitButton{this, "exitButton"};
};

}  // namespace Nimbra::Chat::Component
