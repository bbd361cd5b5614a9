/*
 * Fills a purchase question with its message and price, and wires both buttons through
 * CloseOnClick with the same sound.
 */
#include "interface/component/story_buy_modal_popup.h"

#include "foundation/config/constants.h"
#include "interface/component/daltorvane_buy_modal_popup.h"
#include "interface/component/ivrel_buy_modal_popup.h"

namespace Nimbra::Component::Transitory {

void StoryBuyModalPopup::Setup(const std::string& message, int hourGlassAmount, Platform::Action onClickOk) {
    contentMessage.SetText(message);
    hourglassAmount.SetText(std::to_string(hourGlassAmount));
    // Only the OK button receives `onClickOk`; a press of cancel closes the popup and the caller
    // is not told.
    CloseOnClick(okButton, Constants::AUDIO::SFX::DIGI_CHIME_DROP, std::move(onClickOk));
    CloseOnClick(cancelButton, Constants::AUDIO::SFX::DIGI_CHIME_DROP);
}

}  // namespace Nimbra::Component::Transitory

NIMBRA_COMPONENT(Nimbra::Component::Transitory::IvrelBuyModalPopup)

NIMBRA_COMPONENT(Nimbra::Component::Transitory::DaltorvaneBuyModalPopup)
