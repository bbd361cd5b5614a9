#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace Nimbra::Control {

/// A short message whose letters hop one after another.
class CustomLoadingView : public Platform::Component {
public:
    /// Without a close time above 0 the view stays until `Oblirerate`.
    void Initalize(const std::string& message, std::optional<float> closeTime);
    void Oblirerate();
    void Update() override;

private:
    Platform::Routine HopLetters();

    std::vector<Platform::Object> EffectObjects;
    std::optional<float> CloseTime;
    float ElapsedTime = 0;
    Platform::Object TextGroup{this, "TextGroup"};
};

}  // namespace Nimbra::Control
