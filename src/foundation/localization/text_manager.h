#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbra::Localization {

/// The ".po" text table of the developer script chooser.
class TextManager {
public:
    using Table = std::map<std::string, std::string>;

    static TextManager& Instance();
    static TextManager& GetInstance() { return Instance(); }

    /// Reads the resource "Languages/<filename>.po". Without a name the table is dropped.
    static bool LoadLanguage(const std::optional<std::string>& filename);
    /// The key itself when it has no text.
    static std::string GetText(const std::string& key);
    static Table Parse(std::string_view text);

private:
    std::optional<Table> textTable;
    std::string prevLoadFileName;
};

}  // namespace Nimbra::Localization
