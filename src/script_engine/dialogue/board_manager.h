#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Dialogue {

/// The controls around a chatroom: its title, pause, speed, the ways out and the sky.
class BoardManager : public Platform::Component {
public:
    static constexpr float DELTA_DELAY = 1;

    void Start() override;

    static void InputButton();
    static void PlayGame();
    static void PauseGame();
    void AdjustDelayTime();
    static void BackButtonForAndroid();
    /// The step that the player is shown for a slider value.
    static std::string SpeedStep(float value);

private:
    void SetTitle();
    void SetSky();
    void SetBackButton();
    static void SetSkipButton();
    void SetSpeedButton();
    void SetMaxSpeed(bool isMax);
    void SpeedUp();
    void SlowDown();
    void ShowSpeedStep();
    Platform::Routine OffAnimation();

    Platform::Label chatroomTitle{this, "chatroomTitle"};
    Platform::Label speedValueText{this, "speedValueText"};
    Platform::Button backButton{this, "backButton"};
    Platform::Button settingButton{this, "settingButton"};
    Platform::Button CloseButton{this, "CloseButton"};
    /// Its value is 1 minus the delay factor.
    Platform::Slider delayTimeSlider{this, "delayTimeSlider"};
    Platform::Routine speedStepTimer;
};

}  // namespace Nimbra::Dialogue
