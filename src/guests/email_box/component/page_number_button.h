/*
 * Declares a button for one inbox page; the number, the action and the selected look are set
 * independently of each other.
 */
#pragma once

#include "platform/engine.h"

namespace Nimbra::EmailBox::Component {

/// Opens one page of the inbox.
class PageNumberButton : public Platform::Component {
public:
    static constexpr char kTemplate[] = "EmailBox/PageNumberButton";

    PageNumberButton& SetNumberText(int number);
    PageNumberButton& SetButtonPageAction(Platform::Action action);
    PageNumberButton& SetAsSelected() { return SetSelected(true); }
    PageNumberButton& SetAsDeselected() { return SetSelected(false); }

private:
    // Shared by the two public variants, so both looks are defined in one place and stay exact
    // opposites.
    PageNumberButton& SetSelected(bool selected);

    Platform::Label numberText{this, "numberText"};
    Platform::Button button{this, "button"};
};

}  // namespace Nimbra::EmailBox::Component
