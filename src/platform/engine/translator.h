#pragma once

#include <functional>
#include <string>

#include "platform/action.h"

namespace Nimbra::Platform {

/// How QML gets at the game's translations: `Label { textKey: "general.okay" }`, or `Tr.text("general.okay")`.
class Translator {
public:
    static void Install(std::function<std::string(const std::string& key)> lookup);
    /// The game calls this after it has loaded another language table, so that the labels follow.
    static void LanguageChanged(const std::string& locale);
    /// The game calls this for a key that it expected to find in a loaded table. It is a defect.
    static void ReportMissing(std::string_view key);

    static std::string Translate(const std::string& key);
    static const std::string& Locale();
    static void OnChanged(Action listener);
};

}  // namespace Nimbra::Platform
