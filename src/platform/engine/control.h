#pragma once

#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// A widget that the player can work.
class Control : public Object {
public:
    using Object::Object;

    bool IsInteractable() const { return Get("interactable").AsBool(); }
    /// A widget that is not interactable looks dimmed and takes no input.
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
};

}  // namespace Nimbra::Platform
