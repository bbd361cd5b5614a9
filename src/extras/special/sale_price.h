#pragma once

/// The specials' prices on sale, in single precision. Each kind rounds in its own way, and the seasonal stories in a
/// third (`Utility::Math::RateRoundToInt`).
namespace Nimbra::Special::SalePrice {

/// To the nearest whole number; an exact half goes to the even one.
int OfCard(int price, float percent);
/// Cut toward zero.
int OfValentineDay(int price, int percent);

}  // namespace Nimbra::Special::SalePrice
