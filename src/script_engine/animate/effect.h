#pragma once

#include "platform/engine/component.h"

namespace Nimbra::Animate {

/// Plays its animator's "play" state from its first frame, and removes its object at the "finished" event.
class Effect : public Platform::Component {
public:
    void Start() override;
};

}  // namespace Nimbra::Animate
