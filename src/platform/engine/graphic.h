#pragma once

#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// Something drawn in a colour: a label, a picture (the colour tints it) or a `Rectangle`.
class Graphic : public Object {
public:
    using Object::Object;

    Color GetColor() const { return Get("color").AsColor(); }
    void SetColor(Color color) const { Set("color", color); }
};

}  // namespace Nimbra::Platform
