#pragma once

#include <string>

#include "platform/json.h"
#include "web_service/edition/cs_basic_information_form_data.h"

namespace Nimbra {

/// The members of the form's description.
namespace CSContentJsonKey {
inline constexpr char URL[] = "URL";
inline constexpr char FormKey[] = "FormKey";
inline constexpr char GameTitle[] = "GameTitle";
inline constexpr char GameAccount[] = "GameAccount";
inline constexpr char Platform[] = "Platform";
inline constexpr char DeviceModel[] = "DeviceModel";
inline constexpr char AppVersion[] = "AppVersion";
inline constexpr char LanguageAndCountry[] = "LanguageAndCountry";
}  // namespace CSContentJsonKey

/// Opens the customer-service form in the browser, filled in with what identifies the player.
class CSRequest {
public:
    /// The text resource that describes the form.
    static constexpr char DescriptionPath[] = "Support/CSRequest";

    /// Takes the description: for each form language its address and the names of its fields.
    void Load(const std::string& json);
    void Send();
    static std::string DoGetGameLanguageKey();
    std::string DoGetFullURL() const;

    CSBasicInformationFormData formData;

private:
    Platform::Json csRequestContentJson;
};

}  // namespace Nimbra
