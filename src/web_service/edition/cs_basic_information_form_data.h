#pragma once

#include <string>

namespace Nimbra {

/// What the customer-service form is filled with. Every value is escaped for a query.
struct CSBasicInformationFormData {
    void Refresh();
    static std::string DoGetURLEncode(const std::string& text);
    static std::string DoGetGameAccount();

    std::string GameTitle;
    std::string GameAccount;
    std::string Platform;
    std::string DeviceModel;
    std::string AppVersion;
    std::string LanguageAndCountry;
};

}  // namespace Nimbra
