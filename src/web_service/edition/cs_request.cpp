/*
 * Turns the loaded form description and the player's data into one address and hands it to the
 * interface to open. Load has to come first, as DoGetFullURL looks up both the address and the
 * field names in the parsed description. Send refreshes formData before building the address,
 * since DoGetFullURL reads it as it stands.
 */
#include "web_service/edition/cs_request.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "web_service/client/reply.h"

namespace Nimbra {

namespace Reply = WebService::Reply;

void CSRequest::Load(const std::string& json) { csRequestContentJson = Reply::Parse(json); }

void CSRequest::Send() {
    formData.Refresh();
    Control::UserInterface::OpenLinkOrCopy(DoGetFullURL());
}

std::string CSRequest::DoGetGameLanguageKey() {
    using namespace Constants::LOCALE;
    // Languages other than Korean use the English entry.
    return Localization::Locality::GetLanguage() == KOREAN ? KOREAN : ENGLISH;
}

std::string CSRequest::DoGetFullURL() const {
    const auto& entry = Platform::JsonMember(csRequestContentJson, DoGetGameLanguageKey());
    const auto field = [&](const char* key, const std::string& value) {
        // Values arrive already escaped; a description that names the title field "t1" yields
        // "t1=Nimbra".
        return Reply::Text(Platform::JsonMember(entry, CSContentJsonKey::FormKey), key) + "=" + value;
    };
    const std::vector<std::string> query = {
        field(CSContentJsonKey::GameTitle, formData.GameTitle),
        field(CSContentJsonKey::GameAccount, formData.GameAccount),
        field(CSContentJsonKey::Platform, formData.Platform),
        field(CSContentJsonKey::DeviceModel, formData.DeviceModel),
        field(CSContentJsonKey::AppVersion, formData.AppVersion),
        field(CSContentJsonKey::LanguageAndCountry, formData.LanguageAndCountry),
    };
    return Reply::Text(entry, CSContentJsonKey::URL) + "?" + Platform::Text::Join("&", query);
}

}  // namespace Nimbra
