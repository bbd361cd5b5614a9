#pragma once

/// Sale prices, on which the game and the web service must agree to the hourglass. `rate` is a whole percentage, and
/// the arithmetic is in single precision.
namespace Nimbra::Platform::Discount {

/// Rounded half up; for the rates 30, 60 and 70, rounded up.
int RoundedPrice(int price, int rate);

/// The price less the saving, of which only whole hourglasses count.
int PriceLessWholeSaving(int price, int rate);

}  // namespace Nimbra::Platform::Discount
