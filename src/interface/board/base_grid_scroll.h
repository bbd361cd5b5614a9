#pragma once

#include "interface/board/base_vertical_scroll.h"

namespace Nimbra::Board {

/// Rows of four.
class BaseGridScroll : public BaseVerticalScroll {
public:
    /// Counts all of the content's children rather than the queue: call it once a build.
    void ResizeScrollRect() override;
    float SpacingHeight() const;
    int PaddingTop() const;
};

}  // namespace Nimbra::Board
