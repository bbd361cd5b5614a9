/*
 * Collects the values that prefill the customer-service form. Refresh overwrites all six members,
 * passing each through DoGetURLEncode, so they can be joined into a query without further
 * escaping. The members keep the state of the last call, so Refresh has to run again after a login
 * or a language change.
 */
#include "web_service/edition/cs_basic_information_form_data.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/device.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/native/device_helper.h"

namespace Nimbra {

using Platform::Device;
using Platform::Text::Format;

void CSBasicInformationFormData::Refresh() {
    GameTitle = DoGetURLEncode("Nimbra");
    GameAccount = DoGetURLEncode(DoGetGameAccount());
    Platform = DoGetURLEncode(Device::PlatformName());
    DeviceModel = DoGetURLEncode(Format("{0} | {1} | {2} | {3}", Device::Kind(), Device::Model(),
                                        DeviceHelper::GetDeviceName(), Device::OperatingSystem()));
    AppVersion = DoGetURLEncode(Constants::DEVICE::VERSION());
    LanguageAndCountry = DoGetURLEncode(Format("{0} | {1} | {2}", Localization::Locality::GetLanguage(),
                                               Device::Language(), Platform::Clock::LocalZoneName(Device::Language())));
}

std::string CSBasicInformationFormData::DoGetURLEncode(const std::string& text) {
    return Nimbra::Platform::Codec::UrlEscape(text);
}

std::string CSBasicInformationFormData::DoGetGameAccount() {
    // With no player, the stored session email fills both halves, so the value keeps its two-part
    // shape, joined by " | ".
    if (const auto& player = Cloud::Manager::Player) return player->GetUserUniqueId() + " | " + player->User->Email;
    const std::string email = Nimbra::Platform::StoredSettings::GetString(Constants::SETTING::PREFS::SESSION_EMAIL);
    return email + " | " + email;
}

}  // namespace Nimbra
