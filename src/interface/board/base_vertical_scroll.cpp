/*
 * Sums the heights of queued items for Grow, and turns offsets from the top into positions that
 * run from 1 at the top to 0 at the end.
 */
#include "interface/board/base_vertical_scroll.h"

#include <algorithm>

#include "interface/control/user_interface.h"

namespace Nimbra::Board {

void BaseVerticalScroll::ResizeScrollRect() {
    float height = 0;
    for (const auto& child : std::exchange(children, {})) height += GetChildHeight(child);
    Grow(height);
}

void BaseVerticalScroll::Grow(float height) {
    // An empty queue leaves the extent and the position as they are.
    if (height <= 0) return;
    Control::UserInterface::ResizeScrollArea(scrollContent, totalOffset, initialOffset, height,
                                             [view = scrollRect] { view.SetVerticalPosition(1); });
}

float BaseVerticalScroll::GetChildHeight(const Platform::Object& child) { return child.Height() + Spacing(); }

void BaseVerticalScroll::ScrollToActiveChild(float heightOffset) {
    const float range = scrollContent.Height() - scrollRect.Height();
    // With a range of 800, an offset of 200 gives 0.75 and one of 1000 stops at 0.
    const float position = range > 0 ? 1 - std::clamp(heightOffset / range, 0.0f, 1.0f) : 1;
    scrollRect.SetVerticalPosition(position);
    RePositionPseudoScrollBar(position);
}

float BaseVerticalScroll::Spacing() const { return scrollContent.Has("spacing") ? scrollContent.Spacing() : 0; }

}  // namespace Nimbra::Board
