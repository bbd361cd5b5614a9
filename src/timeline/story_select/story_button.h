/*
 * Finds a locked story's price widgets by name below its button and shows either the plain or the
 * discounted pair.
 */
#pragma once

#include "platform/engine/label.h"

namespace Nimbra::StorySelect {

/// The price widgets of a locked story.
struct StoryButton {
    explicit StoryButton(const Platform::Object& button)
        : goPrice(button.Child("goPrice")),
          goPrice_Discount(button.Child("goPrice_Discount")),
          txtPriceText(goPrice.Child("txtPriceText").As<Platform::Label>()),
          txtPriceText_Discount(goPrice_Discount.Child("txtPriceText_Discount").As<Platform::Label>()) {}

    void SetActive_Discount(bool isActive) const {
        goPrice.SetActive(!isActive);
        goPrice_Discount.SetActive(isActive);
    }

    // Both objects must stay declared before the labels: members are initialised in this order,
    // and each label is looked up through its object.
    Platform::Object goPrice;
    Platform::Object goPrice_Discount;
    Platform::Label txtPriceText;
    Platform::Label txtPriceText_Discount;
};

}  // namespace Nimbra::StorySelect
