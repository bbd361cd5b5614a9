/*
 * Starts and stops the item through its calls "play" and "stop", holding no state.
 */
#pragma once

#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// A `Particles` item.
class Particles : public Object {
public:
    using Object::Object;

    void Play() const { Call("play"); }
    void Stop() const { Call("stop"); }
};

}  // namespace Nimbra::Platform
