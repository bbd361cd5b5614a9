#pragma once

#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// A `Column`, `Row`, `Grid` or `Flow`: it places its shown children, and is as large as they need.
class Layout : public Object {
public:
    using Object::Object;

    float Spacing() const { return Get("spacing").AsFloat(); }
    void SetSpacing(float spacing) const { Set("spacing", spacing); }
    Padding GetPadding() const {
        return {Get("leftPadding").AsFloat(), Get("rightPadding").AsFloat(), Get("topPadding").AsFloat(),
                Get("bottomPadding").AsFloat()};
    }
    void SetPadding(Padding padding) const {
        Set("leftPadding", padding.left);
        Set("rightPadding", padding.right);
        Set("topPadding", padding.top);
        Set("bottomPadding", padding.bottom);
    }
};

}  // namespace Nimbra::Platform
