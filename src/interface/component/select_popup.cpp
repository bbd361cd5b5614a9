/*
 * Builds a popup with one button per choice and closes it when a choice is made or its scene ends.
 * Awake leaves a marker object in the scene, and Update checks it.
 */
#include "interface/component/select_popup.h"

#include "foundation/config/constants.h"

namespace Nimbra::Component::Transitory {

void SelectPopup::Awake() { sceneMark = Platform::Object::Create("selectPopupMark"); }

void SelectPopup::Update() {
    // The mark tests false once its scene has destroyed it.
    if (!sceneMark) CloseDown();
}

SelectPopup& SelectPopup::SetMessage(const std::string& text) {
    message.SetText(text);
    return *this;
}

SelectPopup& SelectPopup::SetButtonActions(const std::vector<std::string>& texts,
                                           const std::vector<Platform::Action>& actions,
                                           const Platform::Action& callback, bool showCloseButton) {
    CloseOnClick(closeButton, Constants::AUDIO::SFX::DIGI_CHAR);
    closeButton.SetActive(showCloseButton);
    // Checked after the close button is set up, so a popup without items can still be dismissed if
    // that button is shown. Equal sizes also keep actions[index] in range.
    if (texts.size() != actions.size()) return *this;
    for (size_t index = 0; index < texts.size(); ++index) CreateContactListItem(texts[index], actions[index], callback);
    return *this;
}

void SelectPopup::CreateContactListItem(const std::string& text, const Platform::Action& action,
                                        const Platform::Action& callback) {
    const auto item = Platform::Object::Instantiate("UI/SelectPopupItem", messageWidget).As<Platform::Button>();
    item.SetText(text);
    // Closes first, so whatever the action opens is not closed with it. The shared callback
    // follows the chosen action.
    item.SetAction(Guard([this, action, callback] {
        CloseDown();
        action();
        callback();
    }));
}

}  // namespace Nimbra::Component::Transitory

NIMBRA_COMPONENT(Nimbra::Component::Transitory::SelectPopup)
