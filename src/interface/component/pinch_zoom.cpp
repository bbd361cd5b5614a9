/*
 * Turns zoom and drag gestures into the picture's scale and offset. Both work from viewSize, which
 * stays between 2.5 and 5.
 */
#include "interface/component/pinch_zoom.h"

#include <algorithm>

namespace Nimbra::Component {

void PinchZoom::Awake() {
    canvas.OnZoom(Guard([this](float factor) { Zoom(factor); }));
    canvas.OnDrag(Guard([this](Platform::Vector2 movement) { Drag(movement); }));
}

void PinchZoom::ResetSetting() {
    viewSize = MIN_ZOOM;
    Zoom(1);
}

void PinchZoom::Zoom(float factor) {
    if (factor <= 0) return;
    // MAX_ZOOM is the lower bound because a smaller view is closer. From 5, a factor of 1.25 gives
    // 4, so the scale is 5 / 4 = 1.25.
    viewSize = std::clamp(viewSize / factor, MAX_ZOOM, MIN_ZOOM);
    picture.SetScale(MIN_ZOOM / viewSize);
    picture.SetOffset({});
}

void PinchZoom::Drag(Platform::Vector2 movement) {
    // Half of what sticks out: a picture 1000 wide at scale 2 in a canvas of 800 may move 600
    // either way. An axis that does not overflow stays centred.
    const auto overhang = (picture.Size() * (MIN_ZOOM / viewSize) - canvas.Size()) * 0.5f;
    const auto within = [](float value, float limit) { return limit > 0 ? std::clamp(value, -limit, limit) : 0; };
    const auto wanted = picture.Offset() + movement;
    picture.SetOffset({within(wanted.x, overhang.x), within(wanted.y, overhang.y)});
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::PinchZoom)
