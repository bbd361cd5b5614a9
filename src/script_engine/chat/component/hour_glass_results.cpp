/*
 * Writes the amount as plain digits and returns the popup so that calls can be chained.
 */
#include "script_engine/chat/component/hour_glass_results.h"

namespace Nimbra::Chat::Component {

HourGlassResults& HourGlassResults::SetResultsText(int amount) {
    resultsText.SetText(std::to_string(amount));
    return *this;
}

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::HourGlassResults)
