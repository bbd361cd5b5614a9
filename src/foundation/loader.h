#pragma once

#include "platform/engine/component.h"

namespace Nimbra {

/// Sets the process up before the first scene.
class Loader : public Platform::Component {
public:
    void Awake() override;
};

}  // namespace Nimbra
