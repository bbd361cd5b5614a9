/*
 * Adds the widths of newly queued items to the running extent, and scrolls to a day by its
 * distance as a share of the travel.
 */
#include "interface/board/base_horizontal_scroll.h"

namespace Nimbra::Board {

void BaseHorizontalScroll::ResizeScrollRect() {
    // Emptying the queue keeps an item from being counted again by the next call.
    for (const auto& child : std::exchange(children, {})) totalOffset += GetChildWidth(child);
    if (totalOffset <= 0) return;
    scrollContent.RebuildLayout();
    scrollRect.SetHorizontalPosition(0);
}

float BaseHorizontalScroll::GetChildWidth(const Platform::Object& child) const { return child.Width() + Spacing(); }

void BaseHorizontalScroll::ScrollToActiveChild(const Platform::Object& child, int thisDay, int maxDay) {
    constexpr float kLeadIn = 0.38f;
    // A share of the whole content would fall further short each day, until the day was out of sight.
    const float travel = scrollContent.Width() - scrollRect.Width();
    // Content that fits the view has no travel to divide by.
    if (thisDay < 2 || thisDay > maxDay || travel <= 0) return;
    // For day 3, a padding of 10 and items of 100 give 10 + 138 = 148; with a travel of 400 the
    // position is 0.37.
    const float offset = PaddingLeft() + GetChildWidth(child) * (static_cast<float>(thisDay - 2) + kLeadIn);
    const float position = thisDay == maxDay ? 1 : std::min(offset / travel, 1.0f);
    scrollRect.SetHorizontalPosition(position);
    RePositionPseudoScrollBar(position);
}

float BaseHorizontalScroll::Spacing() const { return scrollContent.Has("spacing") ? scrollContent.Spacing() : 0; }

float BaseHorizontalScroll::PaddingLeft() const {
    return scrollContent.Has("leftPadding") ? scrollContent.GetPadding().left : 0;
}

}  // namespace Nimbra::Board
