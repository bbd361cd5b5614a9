#pragma once

#include "platform/engine.h"

namespace Nimbra::Component {

/// A slider that shows and sets the position of the scroll view named "scrollRect". In QML: `PseudoScrollbar`.
class PseudoScrollbar : public Platform::Component {
public:
    void Awake() override;
    /// The scroll view follows.
    void SetValue(float value);
    float GetValue() const { return slider.GetValue(); }
    /// Shows the view's position without moving the view.
    void Follow();
    void MoveTheRecter();

private:
    void SetSlider();

    Platform::ScrollView scrollRect{this, "scrollRect"};
    Platform::Slider slider;
    bool following = false;
};

}  // namespace Nimbra::Component
