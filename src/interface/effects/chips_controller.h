#pragma once

#include <vector>

#include "platform/engine.h"

namespace Nimbra {

/// Cycles a picture through a list. Its `Behaviour` gives the resource paths `defaultSprite` and `sprites` (separated
/// by commas), the seconds `interval`, and perhaps `fixX` and `fixY`, an offset at which the parent is held.
class ChipsController : public Platform::Component {
public:
    void Awake() override;
    void Start() override { StartEffect(); }
    void LateUpdate() override;

    void StartEffect();
    void SetDefaultSprite();

    /// The component's own item, unless there is one of this name.
    Platform::Image image_component{this, "image_component", Platform::Optional};
    Platform::Object chip{this, "chip", Platform::Optional};

private:
    Platform::Routine Cycle();

    Platform::Sprite default_sprite;
    std::vector<Platform::Sprite> sprite;
    float Interval = 0;
    Platform::Vector2 FixTargetPos;
};

}  // namespace Nimbra
