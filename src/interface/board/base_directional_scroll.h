#pragma once

#include <deque>

#include "interface/board/scroll_view.h"
#include "interface/component/pseudo_scrollbar.h"
#include "platform/engine.h"

namespace Nimbra::Board {

/// Base of the list screens. Their QML has a `ScrollView` named "scrollRect" around a `Column`, `Row` or `Grid` named
/// "scrollContent", which does the placing. A screen makes its items under the content, queues them in `children`, and
/// calls `ResizeScrollRect`.
class BaseDirectionalScroll : public Platform::Component, public IScrollView {
public:
    void RePositionPseudoScrollBar(float position);
    /// Destroys the items and forgets their extent, ahead of a rebuild.
    void ClearChildren();

    Platform::Layout scrollContent{this, "scrollContent", Platform::Optional};
    Platform::ScrollView scrollRect{this, "scrollRect", Platform::Optional};
    std::deque<Platform::Object> children;
    /// The extent of the items counted so far.
    float totalOffset = 0;
    /// The extent that needs no scrolling.
    float initialOffset = 0;

protected:
    /// Null for a list without one.
    Platform::Ref<Nimbra::Component::PseudoScrollbar> ScrollBar() const;
};

}  // namespace Nimbra::Board
