#pragma once

#include "platform/engine.h"

namespace Nimbra {

/// Fades its item out, over the `duration` that its `Behaviour` gives.
class ImageFade : public Platform::Component {
public:
    void Start() override;
};

}  // namespace Nimbra
