/*
 * Fills a page button with its number, its action and its selected look, each setter returning the
 * button for chaining.
 */
#include "guests/email_box/component/page_number_button.h"

#include "foundation/config/constants.h"

namespace Nimbra::EmailBox::Component {

PageNumberButton& PageNumberButton::SetNumberText(int number) {
    numberText.SetText(std::to_string(number));
    return *this;
}

PageNumberButton& PageNumberButton::SetButtonPageAction(Platform::Action action) {
    button.SetAction(std::move(action));
    return *this;
}

// Sets both colour and weight in either case, so a button that was selected before loses its bold
// white look completely.
PageNumberButton& PageNumberButton::SetSelected(bool selected) {
    numberText.SetColor(selected ? Platform::Color::Bytes(255, 255, 255) : Constants::COLOR::GRAY_NUMBER);
    numberText.SetBold(selected);
    return *this;
}

}  // namespace Nimbra::EmailBox::Component

NIMBRA_COMPONENT(Nimbra::EmailBox::Component::PageNumberButton)
