#include "interface/layout/top_canvas.h"

#include "foundation/config/constants.h"
#include "interface/control/user_interface.h"

namespace Nimbra {

void TopCanvas::Awake() {
    Platform::Scenes::OnLoaded(Guard([](const std::string& scene) {
        if (scene != Constants::LEVELS::SPLASH) Control::UserInterface::SoftLoadingViewClose();
    }));
}

void TopCanvas::Place(const Platform::Object& object, Depth depth) {
    object.SetParent(Control::UserInterface::DoGetTopCanvas());
    object.Set("z", static_cast<int>(depth));
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::TopCanvas)
