#include "home/setting/change_language_popup.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Setting::Component {

using Constants::LOCALE::ACCEPTED;

void ChangeLanguagePopup::Start() {
    for (const auto& locale : ACCEPTED) toggles.push_back(Self().Child(locale).As<Platform::Toggle>());
    closebutton.SetAction(Guard([this] { ClosePopup(); }));
    okButton.SetAction(Guard([this] { OkClicked(); }));
    PublisherManager::Current().SetChangeLanguagePopupToggle(toggles, ACCEPTED);
}

void ChangeLanguagePopup::OkClicked() {
    PublisherManager::Current().OnClickChangeLanguage(
        toggles, ACCEPTED, Guard([this](const Platform::Action& done) { ChangeLanguage(done); }),
        Guard([this] { ClosePopup(); }));
}

void ChangeLanguagePopup::ChangeLanguage(const Platform::Action& callback) {
    for (size_t index = 0; index < toggles.size(); ++index) {
        if (toggles[index].IsOn() && ACCEPTED[index] != Localization::Locality::GetLanguage())
            return onLanguageChanged(ACCEPTED[index], callback);
    }
}

}  // namespace Nimbra::Setting::Component

NIMBRA_COMPONENT(Nimbra::Setting::Component::ChangeLanguagePopup)
