#pragma once

#include <map>
#include <string>

namespace Nimbra::Localization {

/// The current locale: one of Constants::LOCALE::ACCEPTED.
class Locality {
public:
    /// Decides and stores the locale at the first call.
    static std::string GetLanguage();
    /// False, with nothing changed, for a code that is not accepted.
    static bool SetLanguage(const std::string& locale);
    static std::string DetectLanguage();
    static std::string GetUpdateNotice();

    /// Locale code to notice text, from the last login.
    static inline std::map<std::string, std::string> UpdateNotice;
};

}  // namespace Nimbra::Localization
