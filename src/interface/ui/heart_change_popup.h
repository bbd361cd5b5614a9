#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// Trades lifetime hearts for hourglasses.
class HeartChangePopup : public Platform::Component {
public:
    void Awake() override;

    /// The hourglasses that a slider position from 0 to 1 stands for.
    static int HourglassesFor(int hearts, float value);

private:
    void SetHourglass(float value);
    void SetConfirmButtonAction();
    void Exchange();
    int HeartsToGive() const;

    Platform::Label text_desc{this, "text_desc"};
    /// How many hearts make an hourglass, which the slider alone does not tell below that many.
    Platform::Label rateText{this, "rateText"};
    Platform::Button confirmButton{this, "confirmButton"};
    Platform::Button cancelButton{this, "cancelButton"};
    Platform::Label heartText{this, "heartText"};
    Platform::Label hourglassText{this, "hourglassText"};
    Platform::Button maxButton{this, "maxButton"};
    Platform::Slider heartSlider{this, "heartSlider"};
    int amount = 0;
};

}  // namespace Nimbra
