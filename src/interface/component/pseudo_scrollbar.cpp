/*
 * Links a slider and a scroll view in both directions. Moving the slider moves the view through
 * MoveTheRecter; scrolling the view reaches Follow through a ScrollRecter attached to it.
 */
#include "interface/component/pseudo_scrollbar.h"

#include "interface/component/scroll_recter.h"

namespace Nimbra::Component {

void PseudoScrollbar::Awake() {
    SetSlider();
    // Reuses a ScrollRecter that is already there, so the view does not get a second one.
    auto companion = scrollRect.GetComponent<ScrollRecter>();
    if (!companion) companion = scrollRect.AddComponent<ScrollRecter>();
    companion->pseudoScrollbar = this;
}

void PseudoScrollbar::SetSlider() {
    slider = Self().As<Platform::Slider>();
    slider.OnChanged(Guard([this](float) {
        if (!following) MoveTheRecter();
    }));
}

void PseudoScrollbar::SetValue(float value) { slider.SetValue(value); }

void PseudoScrollbar::Follow() {
    // Without the flag, the slider's change handler would write the position straight back to the
    // view that just reported it.
    following = true;
    SetValue(scrollRect.IsHorizontal() ? scrollRect.HorizontalPosition() : scrollRect.VerticalPosition());
    following = false;
}

void PseudoScrollbar::MoveTheRecter() {
    if (scrollRect.IsHorizontal()) {
        scrollRect.SetHorizontalPosition(GetValue());
    } else {
        scrollRect.SetVerticalPosition(GetValue());
    }
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::PseudoScrollbar)
