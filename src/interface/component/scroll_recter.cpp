/*
 * Passes each scroll of its view on to the linked scrollbar.
 */
#include "interface/component/scroll_recter.h"

namespace Nimbra::Component {

void ScrollRecter::Awake() {
    Self().As<Platform::ScrollView>().OnScroll(Guard([this] { MoveScrollbar(); }));
}

void ScrollRecter::MoveScrollbar() {
    // Unset until PseudoScrollbar::Awake assigns it; scrolling before then does nothing.
    if (pseudoScrollbar) pseudoScrollbar->Follow();
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::ScrollRecter)
