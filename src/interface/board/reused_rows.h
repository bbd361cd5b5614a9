#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/scroll_view.h"

namespace Nimbra::Board {

/// A long list of rows of one height, shown by a few row objects that are bound again as the view moves, so that a
/// list costs what it shows, not what it holds. Row `index` lives in row object `index % objects`: a move of one row
/// binds one object again, not all of them. The content is a plain `Item` with `topPadding`, `bottomPadding`, `spacing`
/// and `rowCount`, which the looks read; this sets its height.
class ReusedRows {
public:
    /// Fills the row object with the list's row of that index.
    using Bind = std::function<void(const Platform::Object& row, int index)>;

    /// The handles are the screen's own fields, which are bound once it is awake.
    ReusedRows(const Platform::Object& content, const Platform::ScrollView& view, std::string rowTemplate, Bind bind);

    /// Shows `count` rows from the top of the list.
    void Reset(int count);
    /// Binds each row object whose place has come into view, making those that the view needs. The screen calls it as
    /// its view scrolls.
    void ShowRowsInView();
    /// The row objects, shown or not: no more than fill the view.
    const std::vector<Platform::Object>& Objects() const { return objects; }

    /// Enough to fill the view wherever it stands, and one more above it.
    static int ObjectCount(float viewHeight, float pitch, int rows);
    /// The first row bound when the view's top is `offset` below the first row: the one above the first in view, and
    /// none beyond either end.
    static int FirstBound(float offset, float pitch, int rows, int objects);

private:
    float Padding(const char* side) const { return content.Get(side).AsFloat(); }

    const Platform::Object& content;
    const Platform::ScrollView& view;
    std::string rowTemplate;
    Bind bind;
    std::vector<Platform::Object> objects;
    /// The row that each object shows, -1 for none.
    std::vector<int> shown;
    int count = 0;
    /// A row's height with the gap below it.
    float pitch = 0;
};

}  // namespace Nimbra::Board
