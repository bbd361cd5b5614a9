#pragma once

#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// A `TouchArea`: raw presses, drags and zooms.
class TouchArea : public Object {
public:
    using Object::Object;

    void OnPress(Action listener) const { On("touched", std::move(listener)); }
    void OnRelease(Action listener) const { On("lifted", std::move(listener)); }
    /// A press and release without a drag.
    void OnTap(Action listener) const { On("tapped", std::move(listener)); }
    /// The movement since the last call.
    void OnDrag(Callback<Vector2> listener) const {
        OnValues("dragged", [listener](const std::vector<Value>& by) {
            listener({by.at(0).AsFloat(), -by.at(1).AsFloat()});
        });
    }
    /// A pinch or the wheel: the factor since the last call.
    void OnZoom(Callback<float> listener) const {
        OnValues("zoomed", [listener](const std::vector<Value>& by) { listener(by.at(0).AsFloat()); });
    }
};

}  // namespace Nimbra::Platform
