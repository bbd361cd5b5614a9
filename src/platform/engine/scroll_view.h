#pragma once

#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// A `ScrollView`. Its one child is the content, usually a `Column`, `Row` or `Grid`; the view follows its size.
class ScrollView : public Object {
public:
    using Object::Object;

    Object Content() const;
    bool IsHorizontal() const { return Get("horizontal").AsBool(); }
    /// 1 at the top and 0 at the bottom; 0 while the content fits.
    float VerticalPosition() const;
    void SetVerticalPosition(float position) const;
    /// 0 at the left and 1 at the right.
    float HorizontalPosition() const;
    void SetHorizontalPosition(float position) const;
    /// Eases to the position along the view's direction. A drag takes over.
    void GlideTo(float position, float seconds) const;
    /// Zero once the view has come to rest.
    Vector2 Velocity() const;
    void StopMovement() const { Call("stopMovement"); }
    void SetScrollable(bool scrollable) const { Set("interactive", scrollable); }

    /// The position changed, for whatever reason.
    void OnScroll(Action listener) const { On("scrolled", std::move(listener)); }
    /// The player moves the view, by dragging, by its inertia or with the wheel.
    void OnDrag(Action listener) const { On("dragged", std::move(listener)); }
    void OnEndDrag(Action listener) const { On("dragEnded", std::move(listener)); }
};

}  // namespace Nimbra::Platform
