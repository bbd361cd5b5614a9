#pragma once

#include "platform/engine/component.h"

namespace Nimbra {

/// Sets the process up before the first scene.
class Loader : public Platform::Component {
public:
    void Awake() override;
    /// The world ends before the settings' last save, and no notice can show after it.
    void OnDestroy() override;
};

}  // namespace Nimbra
