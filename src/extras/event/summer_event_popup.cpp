/*
 * Fills the summer event popup and switches it between progress and reward.
 */
#include "extras/event/summer_event_popup.h"

namespace Nimbra::Event::Popup {

SummerEventPopup& SummerEventPopup::SetButtonAction(Platform::Action clickAction) {
    confirmButton.OnClick(std::move(clickAction));
    return *this;
}

// The reward text and the two progress labels exclude each other. The title is not touched, and
// the texts can be set in either state.
void SummerEventPopup::SetIsReward(bool isReward) {
    rewardText.SetActive(isReward);
    vacation.SetActive(!isReward);
    attainmentDegree.SetActive(!isReward);
}

SummerEventPopup& SummerEventPopup::Fill(const Platform::Label& label, const std::string& value) {
    label.SetText(value);
    return *this;
}

}  // namespace Nimbra::Event::Popup

NIMBRA_COMPONENT(Nimbra::Event::Popup::SummerEventPopup)
