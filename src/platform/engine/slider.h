#pragma once

#include "platform/engine/control.h"

namespace Nimbra::Platform {

/// A `Slider` or `ProgressBar`.
class Slider : public Control {
public:
    using Control::Control;

    float GetValue() const { return Get("value").AsFloat(); }
    /// Kept within the range.
    void SetValue(float value) const { Call("setValue", {value}); }
    float Min() const { return Get("from").AsFloat(); }
    float Max() const { return Get("to").AsFloat(); }
    void SetRange(float min, float max) const {
        Set("from", min);
        Set("to", max);
        SetValue(GetValue());
    }
    /// Also fires when code changes the value.
    void OnChanged(Callback<float> listener) const {
        On("valueChanged", [slider = *this, listener] { listener(slider.GetValue()); });
    }
    void ClearActions() const { Off("valueChanged"); }
};

}  // namespace Nimbra::Platform
