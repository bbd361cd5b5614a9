#pragma once

#include "platform/engine/component.h"

namespace Nimbra {

/// Keeps the cloud's set-up object alive across scene loads.
class AWSInit : public Platform::Component {
public:
    void Start() override;
};

}  // namespace Nimbra
