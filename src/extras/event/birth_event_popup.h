/*
 * Declares a popup that is given its texts through Initialize and its closing step through
 * SetButtonAction. The amount is display text only; the claim itself does not use it.
 */
#pragma once

#include "platform/engine.h"

namespace Nimbra::Event::Popup {

/// Hands out the reward of a birthday event.
class BirthEventPopup : public Platform::Component {
public:
    BirthEventPopup& Initialize(const std::string& noticeText, const std::string& hourglassCnt);
    BirthEventPopup& SetButtonAction(Platform::Action confirmAction);

private:
    Platform::Label BodyTextComp{this, "BodyTextComp"};
    Platform::Label RewardTextComp{this, "RewardTextComp"};
    Platform::Button ConfirmBtnComp{this, "ConfirmBtnComp"};
};

}  // namespace Nimbra::Event::Popup
