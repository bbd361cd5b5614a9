/*
 * Leads an unlock from the question to the payment. Offer asks, its okay goes on to CheckBalance,
 * and that calls either the caller's pay step or the closing of the overlay. A caller that needs
 * no question can start at CheckBalance.
 */
#include "extras/hourglass_purchase.h"

#include "foundation/localization/translation.h"
#include "game_flow/control/loading_steps.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"

namespace Nimbra::HourglassPurchase {

using Control::UserInterface;

void CheckBalance(int price, const Platform::Action& pay) {
    Control::LoadingSteps::ShowSaving(true);
    // Since pay starts under the overlay, the caller's step has to close it, on failure through
    // ReportFailure.
    Cloud::Manager::CanConsumeHourglasses(price, pay, UserInterface::SoftLoadingViewCloseDown);
}

void Offer(const std::string& messageKey, int price, const Platform::Action& pay) {
    // The same price fills the text, is given to the popup and is checked later. The action is
    // captured by value, because the popup is answered after this call has returned.
    UserInterface::ShowPopup(Localization::Translation::GetFormat(messageKey, price),
                             {.okEvent = [=] { CheckBalance(price, pay); }, .buyAmount = price});
}

void ReportFailure() { UserInterface::ShowHourGlassContentOpenFailPopup(); }

}  // namespace Nimbra::HourglassPurchase
