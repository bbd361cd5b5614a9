#pragma once

#include "platform/engine.h"
#include "platform/engine/particles.h"

namespace Nimbra {

/// A small splash wherever the player touches the screen, unless that is switched off in the settings.
class TouchFX : public Platform::Component {
public:
    void Update() override;

private:
    Platform::Particles m_Particle{this, "touchSplash"};
};

}  // namespace Nimbra
