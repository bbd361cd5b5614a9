/*
 * Measures a grid by the first tile of each row and hands the sum, with the top padding, to Grow.
 */
#include "interface/board/base_grid_scroll.h"

namespace Nimbra::Board {

void BaseGridScroll::ResizeScrollRect() {
    constexpr size_t kColumns = 4;
    const auto tiles = scrollContent.Children();
    float height = static_cast<float>(PaddingTop());
    // Nine tiles are read at 0, 4 and 8, so the short last row counts in full.
    for (size_t first = 0; first < tiles.size(); first += kColumns) height += tiles[first].Height() + SpacingHeight();
    Grow(height);
}

float BaseGridScroll::SpacingHeight() const { return scrollContent.Has("spacing") ? scrollContent.Spacing() : 2; }

int BaseGridScroll::PaddingTop() const {
    return scrollContent.Has("topPadding") ? static_cast<int>(scrollContent.GetPadding().top) : 0;
}

}  // namespace Nimbra::Board
