/*
 * Holds what list screens share: clearing a list resets its items, queue and extent together, and
 * a list without a scrollbar skips the bar's update.
 */
#include "interface/board/base_directional_scroll.h"

#include "interface/component/scroll_recter.h"
#include "interface/control/user_interface.h"

namespace Nimbra::Board {

void BaseDirectionalScroll::RePositionPseudoScrollBar(float position) {
    if (const auto bar = ScrollBar()) bar->SetValue(position);
}

void BaseDirectionalScroll::ClearChildren() {
    Control::UserInterface::RemoveAllChildren(scrollContent);
    // Left in the queue, destroyed items would be measured by a later resize.
    children.clear();
    totalOffset = 0;
}

Platform::Ref<Component::PseudoScrollbar> BaseDirectionalScroll::ScrollBar() const {
    const auto companion = scrollRect.GetComponent<Nimbra::Component::ScrollRecter>();
    if (!companion) return {};
    return companion->pseudoScrollbar;
}

}  // namespace Nimbra::Board
