/*
 * Fills in the two totals of the results popup and sets its exit action, with setters that can be
 * chained.
 */
#include "script_engine/chat/component/chat_results_display.h"

#include "progress/storage/temporary/arbiter.h"

namespace Nimbra::Chat::Component {

// Quantities 2, 1 and 3 show 6, and no hearts show 0. The hourglasses come from the temporary
// store.
ChatResultsDisplay& ChatResultsDisplay::SetDisplayData(const std::vector<Storage::Temporary::Heart>& potentialHearts) {
    int sum = 0;
    for (const auto& heart : potentialHearts) sum += heart.Quantity;
    sumAmountText.SetText(std::to_string(sum));
    hourGlassAmountText.SetText(std::to_string(Storage::Temporary::Arbiter::HourGlassCount));
    return *this;
}

ChatResultsDisplay& ChatResultsDisplay::SetButtonAction(Platform::Action act) {
    SetExitAction(std::move(act));
    return *this;
}

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::ChatResultsDisplay)
