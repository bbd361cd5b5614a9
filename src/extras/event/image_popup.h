#pragma once

#include "interface/component/base_transitory.h"

namespace Nimbra::Event::Popup {

/// The picture of a server event, which the player can switch off.
class ImagePopup : public Nimbra::Component::Transitory::BaseTransitory {
public:
    ImagePopup& SetImage(const Platform::Sprite& sprite);
    ImagePopup& SetAction(Platform::Action success);

private:
    Platform::Image imageView{this, "imageView"};
    Platform::Toggle dontViewToggle{this, "dontViewToggle"};
    Platform::Button confirmButton{this, "confirmButton"};
};

}  // namespace Nimbra::Event::Popup
