#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ordered_map.h"
#include "platform/text.h"

namespace Nimbra::Localization {

/// Texts by dotted key, in the current language. A key without a text gives the empty text, never the key.
class Translation {
public:
    static std::string Get(const std::string& key);
    /// Like Get, for a caller to whom a missing text is an answer and not a fault.
    static std::string GetOptional(const std::string& key);

    /// Fills "{0}", "{1}" ...; gives the empty text when the text is no valid format for these parameters.
    template <typename... Args>
    static std::string GetFormat(const std::string& key, const Args&... parameters) {
        const std::initializer_list<Platform::Text::Argument> list{Platform::Text::Argument(parameters)...};
        return GetFormatList(key, std::span(list.begin(), list.size()));
    }
    static std::string GetFormatList(const std::string& key, std::span<const Platform::Text::Argument> parameters);

    /// Loads the table of the current locale. When a load fails, the previous table stays.
    static void LoadLanguageTable();
    static void LoadCSVFromAssetBundle(const std::string& fileName);
    static void LoadCSV(const std::string& fileName);

    /// Every key with its column texts, in file order.
    static const Platform::OrderedMap<std::string, std::vector<std::string>>& GetDic();
};

}  // namespace Nimbra::Localization
