/*
 * Works out both sale prices in floats: at 50 percent, 15 becomes 8 for a card and 7 for a
 * Valentine day.
 */
#include "extras/special/sale_price.h"

#include <cmath>

namespace Nimbra::Special::SalePrice {

int OfCard(int price, float percent) {
    return static_cast<int>(std::nearbyint((1 - percent / 100) * static_cast<float>(price)));
}

int OfValentineDay(int price, int percent) {
    return static_cast<int>((static_cast<float>(percent) * -0.01f + 1) * static_cast<float>(price));
}

}  // namespace Nimbra::Special::SalePrice
