#pragma once

#include "platform/engine.h"

namespace Nimbra::Event::Popup {

/// Announces the summer event. Its `Behaviour` gives `spriteArray`: a picture for each accepted locale, with commas.
class AnnouncePopup : public Platform::Component {
public:
    static constexpr char kTemplate[] = "UI/AnnouncePopup";

    void Start() override;
    AnnouncePopup& SetButtonAction(Platform::Action succ);

private:
    Platform::Image background{this, "poster"};
    Platform::Toggle toggle{this, "toggle"};
    Platform::Button confirmButton{this, "confirmButton"};
};

}  // namespace Nimbra::Event::Popup
