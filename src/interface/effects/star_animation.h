#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// Lights the items named "star" in turn, endlessly.
class StarAnimation : public Platform::Component {
public:
    void OnEnable() override { StartRoutine(StarFlow()); }

private:
    Platform::Routine StarFlow();
};

}  // namespace Nimbra
