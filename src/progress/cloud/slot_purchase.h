#pragma once

#include <memory>
#include <string>

#include "platform/action.h"

namespace Nimbra::Cloud {

namespace Save {
class SaveState;
}

/// The two purchases that replace the whole live game. Nothing changes before the server has taken the payment, and
/// from that moment a marker on the device sees the purchase through, at the next sign-in if need be.
/// A refused payment removes the overlay and runs no action.
class SlotPurchase {
public:
    static void Load(const std::shared_ptr<Save::SaveState>& slot, int price, const Platform::Action& loaded);
    static void SkipCommonRoute(const std::string& route, int price, const Platform::Action& skipped);

    /// The server has taken a payment under this log action.
    static void OnPaymentConfirmed(const std::string& action);
    /// Completes a purchase that was paid for but cut off. It runs before the player can play on, so doing one over
    /// that was stored already gives the same game again.
    static void Recover(const Platform::Action& callback);
};

}  // namespace Nimbra::Cloud
