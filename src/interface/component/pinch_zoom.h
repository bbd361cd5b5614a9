#pragma once

#include "platform/engine.h"
#include "platform/engine/touch_area.h"

namespace Nimbra::Component {

/// Pans and zooms a picture. Zoom is counted as the size of the view: the smaller, the closer.
class PinchZoom : public Platform::Component {
public:
    static constexpr float MAX_ZOOM = 2.5f;
    static constexpr float MIN_ZOOM = 5;

    void Awake() override;
    void ResetSetting();
    /// Every step centres the picture again.
    void Zoom(float factor);
    /// The picture's edges never come into the view.
    void Drag(Platform::Vector2 movement);

private:
    Platform::TouchArea canvas{this, "imgButton"};
    Platform::Object picture{this, "img"};
    float viewSize = MIN_ZOOM;
};

}  // namespace Nimbra::Component
