#pragma once

#include <vector>

#include "progress/storage/temporary/heart.h"
#include "script_engine/chat/component/closing_popup.h"

namespace Nimbra::Chat::Component {

/// Shows the hearts and hourglasses that a first play has earned.
class ChatResultsDisplay : public ClosingPopup {
public:
    static constexpr char kTemplate[] = "UI/ChatResultsDisplay";

    ChatResultsDisplay& SetDisplayData(const std::vector<Storage::Temporary::Heart>& potentialHearts);
    ChatResultsDisplay& SetButtonAction(Platform::Action act);

private:
    Platform::Label sumAmountText{this, "sumAmountText"};
    Platform::Label hourGlassAmountText{this, "hourGlassAmountText"};
};

}  // namespace Nimbra::Chat::Component
