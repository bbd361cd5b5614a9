#pragma once

#include "interface/board/base_directional_scroll.h"

namespace Nimbra::Board {

class BaseHorizontalScroll : public BaseDirectionalScroll {
public:
    /// The list goes to its left end.
    void ResizeScrollRect() override;
    /// With the spacing.
    float GetChildWidth(const Platform::Object& child) const;
    /// Brings the item of `thisDay` into view, from the second day on.
    void ScrollToActiveChild(const Platform::Object& child, int thisDay, int maxDay);
    float Spacing() const;
    float PaddingLeft() const;
};

}  // namespace Nimbra::Board
