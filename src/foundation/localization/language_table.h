#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ordered_map.h"

namespace Nimbra::Localization {

/// Translation keys with one text for each language column, in file order.
class LanguageTable {
public:
    using Entries = Platform::OrderedMap<std::string, std::vector<std::string>>;

    /// Replaces the entries. A text without a valid header changes nothing and gives false.
    bool Load(std::string_view csv);
    /// Null for an unknown key.
    const std::string* Find(const std::string& key) const;
    const Entries& All() const { return entries; }

private:
    Entries entries;
    /// The first language ever loaded; later files are read through the column of that title.
    std::string languageTitle;
    size_t column = 0;
};

}  // namespace Nimbra::Localization
