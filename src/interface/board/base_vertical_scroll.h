#pragma once

#include "interface/board/base_directional_scroll.h"

namespace Nimbra::Board {

class BaseVerticalScroll : public BaseDirectionalScroll {
public:
    /// A list that has outgrown `initialOffset` goes to its top.
    void ResizeScrollRect() override;
    /// With the spacing.
    virtual float GetChildHeight(const Platform::Object& child);
    /// Scrolls `heightOffset` down from the top, or to the end.
    void ScrollToActiveChild(float heightOffset);
    float Spacing() const;

protected:
    void Grow(float height);
};

}  // namespace Nimbra::Board
