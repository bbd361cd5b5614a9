#pragma once

#include <string_view>

#include "platform/action.h"

namespace Nimbra::Chat {

namespace Command::Controller {
class General;
}

/// The play state and timing of one controller. Times are seconds on the frame clock.
class Config {
public:
    explicit Config(Command::Controller::General* parentController);

    /// Puts off the next line, and returns the delay in seconds.
    float CalculateCommandTime(float extraDelayTime = 0, int characterCount = 0, float multiplier = 1,
                               bool force = false, std::string_view speaker = {});
    /// The time it takes to type `count` characters.
    static float CalcTextDelay(int count);
    /// True for a thread, whose lines go by their delivery dates.
    bool CanIgnoreTime() const;
    /// Lets the next line follow a voice clip of that length, whatever the chat speed.
    void QuickPhoneFix(float duration);

    bool IsSkipping = false;
    /// The earliest time for the next line.
    float CommandTime = 0;
    /// False while something holds the script: a choice, an effect, a tap that is awaited.
    bool CanContinue = false;
    float AutoDelayTime = 0;
    bool AutoPlay = false;
    /// Auto play waits while a choice is on screen.
    bool AutoPlaySelect = false;
    bool IsPaused = false;
    Platform::Action GoBackAction;
    bool HideBackButton = false;
    /// The chat speed, as a factor on every delay.
    float DelayTime;
    Command::Controller::General* ParentController;
    bool IsGameover = false;
    bool ShowCloseButton = false;
    bool IsEventChatRoom = false;
};

}  // namespace Nimbra::Chat
