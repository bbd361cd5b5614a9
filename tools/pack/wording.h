#pragma once

#include <array>

#include "pack/source.h"

namespace Nimbra::Pack {

struct Language {
    /// As a writer calls it.
    const char* Name;
    const char* Table;
    const char* BundleSuffix;
};

/// In the order in which every source writes them.
inline constexpr std::array<Language, 4> kLanguages{{{"English", "English", "_en"},
                                                     {"Korean", "Korean", "_ko"},
                                                     {"Spanish", "Spanish", "_sp"},
                                                     {"Chinese", "TraditionalChinese", "_zh"}}};

/// One text in each of kLanguages.
using Wording = std::array<std::string, kLanguages.size()>;

/// Written as the only translation, "text | =", it says that the text reads the same in every language.
inline constexpr std::string_view kSameEverywhere = "=";

/// Reads "English | Korean | Spanish | Chinese", or "text | =". A text in English alone is a fault, so that none is
/// left untranslated by accident.
Wording ParseWording(const Place& place, const std::string& text);
Wording Prefixed(const std::string& prefix, Wording wording);
Wording Untranslated(const std::string& text);

}  // namespace Nimbra::Pack
