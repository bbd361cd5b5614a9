#pragma once

#include "interface/component/base_transitory.h"

namespace Nimbra::Chat::Component {

/// Shows a number of hourglasses that the player has received.
class HourGlassResults : public Nimbra::Component::Transitory::BaseTransitory {
public:
    HourGlassResults& SetResultsText(int amount);

private:
    Platform::Label resultsText{this, "resultsText", Platform::Optional};
};

}  // namespace Nimbra::Chat::Component
