/*
 * Turns the view's offsets and ranges into positions from 0 to 1 and back. Vertical positions are
 * flipped, since contentY is 0 at the top, where the position is 1.
 */
#include "platform/engine/scroll_view.h"

#include <algorithm>

#include "platform/engine/node.h"

namespace Nimbra::Platform {

namespace {

/// Worked out here, because a scroll listener runs before the view's own bindings have caught up.
float Share(const Object& view, const char* place, const char* range) {
    const float length = view.Get(range).AsFloat();
    // A range of 0 would divide by zero, and an offset beyond either end is held at 0 or 1.
    return length > 0 ? std::clamp(view.Get(place).AsFloat() / length, 0.0f, 1.0f) : 0;
}

}  // namespace

Object ScrollView::Content() const { return *this ? Object(GetNode()->Reference("content")) : Object(); }

float ScrollView::VerticalPosition() const {
    Size();
    // An offset of 30 in a range of 120 gives 0.75. Without the test, content that fits would give
    // 1.
    return Get("rangeY").AsFloat() > 0 ? 1 - Share(*this, "contentY", "rangeY") : 0;
}

void ScrollView::SetVerticalPosition(float position) const {
    Size();
    Call("jumpY", {1 - position});
}

float ScrollView::HorizontalPosition() const {
    Size();
    return Share(*this, "contentX", "rangeX");
}

void ScrollView::SetHorizontalPosition(float position) const {
    Size();
    Call("jumpX", {position});
}

void ScrollView::GlideTo(float position, float seconds) const {
    Size();
    Call("glide", {IsHorizontal() ? position : 1 - position, seconds});
}

Vector2 ScrollView::Velocity() const {
    if (!Get("moving").AsBool()) return {};
    return {-Get("horizontalVelocity").AsFloat(), Get("verticalVelocity").AsFloat()};
}

}  // namespace Nimbra::Platform
