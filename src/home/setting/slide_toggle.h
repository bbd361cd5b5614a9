#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Setting::Component {

/// An on/off switch drawn as two images. In QML: `SlideSwitch`.
class SlideToggle : public Platform::Component {
public:
    static constexpr int OFF = 0;
    static constexpr int ON = 1;

    void Start() override;
    void SetState(int newState);
    int GetState() const { return state; }

    /// When set, every state is stored under this key.
    std::string PrefKey;
    Platform::Callback<int> stateToggledCallback;

protected:
    Platform::Button button{this, "button"};

private:
    Platform::Object offImage{this, "offImage"};
    Platform::Object onImage{this, "onImage"};
    int state = OFF;
};

}  // namespace Nimbra::Setting::Component
