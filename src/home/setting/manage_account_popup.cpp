#include "home/setting/manage_account_popup.h"

#include "web_service/edition/publisher_manager.h"

NIMBRA_COMPONENT(Nimbra::Setting::Component::ManageAccountPopup)

namespace Nimbra::Setting::Component {

void ManageAccountPopup::Start() {
    PublisherManager::Current().AccountPopupSetViewData(*this);
    PublisherManager::Current().SetAccountPopup(*this);
}

void ManageAccountPopup::OnEnable() { PublisherManager::Current().AccountPopupEnable(*this); }

void ManageAccountPopup::OnDestroy() { PublisherManager::Current().AccountPopupOnDestroy(*this); }

void ManageAccountPopup::FinishedRegistration() { PublisherManager::Current().AccountPopupFinishedRegistration(*this); }

}  // namespace Nimbra::Setting::Component
