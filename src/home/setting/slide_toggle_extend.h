#pragma once

#include "home/setting/slide_toggle.h"

namespace Nimbra::Setting::Component {

/// A switch that stores every state, and leaves it to its panel to say what a tap does.
class SlideToggleExtend : public SlideToggle {
public:
    void Start() override {}

    void Init(const std::string& myPrefKey, int myDefaultState, Platform::Action tapped) {
        PrefKey = myPrefKey;
        SetState(myDefaultState);
        button.SetAction(std::move(tapped));
    }
};

}  // namespace Nimbra::Setting::Component
