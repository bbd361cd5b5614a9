#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// Counts one, two, three dots and none, while a call rings. In QML: `CallingDots`.
class callingAnim : public Platform::Component {
public:
    void OnEnable() override { StartRoutine(Count()); }

private:
    Platform::Routine Count();

    static constexpr float animSpeed = 0.8f;
};

}  // namespace Nimbra
