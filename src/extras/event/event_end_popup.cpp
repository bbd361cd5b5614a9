#include "foundation/config/constants.h"
#include "interface/component/base_transitory.h"

namespace Nimbra::Event::Popup {

/// Says that the summer event is over.
class EventEndPopup : public Nimbra::Component::Transitory::BaseTransitory {
public:
    void Start() override { CloseOnClick(confirmButton, Constants::AUDIO::SFX::DIGI_ALERT); }

private:
    Platform::Button confirmButton{this, "confirmButton"};
};

}  // namespace Nimbra::Event::Popup

NIMBRA_COMPONENT(Nimbra::Event::Popup::EventEndPopup)
