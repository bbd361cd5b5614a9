/*
 * Manages what hangs above the scenes: Place puts an object on the shared canvas at a depth,
 * CoversScene looks for an active one there, and Awake has the loading overlay closed after each
 * scene load but that of the splash.
 */
#include "interface/layout/top_canvas.h"

#include <algorithm>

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
    // The enum's order is the stacking order: Popup, 5, stands above Overlay, 2.
    object.Set("z", static_cast<int>(depth));
}

bool TopCanvas::CoversScene() {
    const auto canvas = Control::UserInterface::DoGetTopCanvas();
    if (!canvas) return false;
    const auto children = canvas.Children();
    // Hidden objects may stay on the canvas without covering the scene.
    return std::ranges::any_of(children, [](const Platform::Object& child) { return child.IsActiveSelf(); });
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::TopCanvas)
