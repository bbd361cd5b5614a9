#pragma once

#include <string>

#include "platform/action.h"

/// The opening steps of every unlock in the extra stories.
namespace Nimbra::HourglassPurchase {

/// Raises the "saving" overlay and checks the balance on a fresh user document. `pay` runs with the overlay still up;
/// a short balance closes it.
void CheckBalance(int price, const Platform::Action& pay);

/// Asks first, with a text whose {0} is the price.
void Offer(const std::string& messageKey, int price, const Platform::Action& pay);

/// Closes the overlay and says that the unlock has failed.
void ReportFailure();

}  // namespace Nimbra::HourglassPurchase
