#include "platform/engine/scroll_view.h"

#include "platform/engine/node.h"

namespace Nimbra::Platform {

Object ScrollView::Content() const { return *this ? Object(GetNode()->Reference("content")) : Object(); }

float ScrollView::VerticalPosition() const {
    Size();
    return Get("rangeY").AsFloat() > 0 ? 1 - Get("shareY").AsFloat() : 0;
}

void ScrollView::SetVerticalPosition(float position) const {
    Size();
    Call("jumpY", {1 - position});
}

float ScrollView::HorizontalPosition() const {
    Size();
    return Get("shareX").AsFloat();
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
