#pragma once

#include "platform/engine/particles.h"
#include "script_engine/chat/component/closing_effect.h"

namespace Nimbra::Chat::Component {

/// The phone returns to normal.
class NormalEffect : public ClosingEffect {
public:
    void StartAnimaion(Platform::Action onFinsh);

private:
    Platform::Particles particle{this, "particle"};
};

}  // namespace Nimbra::Chat::Component
