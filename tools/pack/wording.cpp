#include "pack/wording.h"

#include <fmt/format.h>

#include <algorithm>

namespace Nimbra::Pack {

Wording ParseWording(const Place& place, const std::string& text) {
    const Strings pieces = Text::Split(text, " | ");
    if (pieces.size() == 1) {
        place.Fail(
            "this text is in English alone: write its Korean, Spanish and Chinese after it, each after \" | \", "
            "or end it with \" | =\" if it reads the same in every language");
    }
    // The game would show a blank title or answer.
    for (size_t language = 0; language < std::min(pieces.size(), kLanguages.size()); ++language) {
        if (Text::Trim(pieces[language]).empty()) {
            place.Fail(fmt::format("the {} text is blank: a text is written in all four languages, or as \"text | =\"",
                                   kLanguages[language].Name));
        }
    }
    if (pieces.size() == 2 && pieces[1] == kSameEverywhere) return Untranslated(pieces[0]);
    Wording wording;
    if (pieces.size() != wording.size()) place.Fail("a text is written in all four languages, or as \"text | =\"");
    std::ranges::copy(pieces, wording.begin());
    return wording;
}

Wording Prefixed(const std::string& prefix, Wording wording) {
    for (auto& text : wording) text.insert(0, prefix);
    return wording;
}

Wording Untranslated(const std::string& text) { return {text, text, text, text}; }

}  // namespace Nimbra::Pack
