/*
 * Loads a .po file for the current language and answers lookups from it. One shared instance keeps
 * the table and the name it was loaded under; GetText() loads on demand, and Parse() turns the
 * file into pairs of key and text.
 */
#include "foundation/localization/text_manager.h"

#include "foundation/localization/locality.h"
#include "platform/engine/resources.h"
#include "platform/text.h"

namespace Nimbra::Localization {

namespace {

namespace Text = Platform::Text;

/// What follows `prefix`, without the closing quote.
std::optional<std::string> QuotedAfter(std::string_view line, std::string_view prefix) {
    if (!line.starts_with(prefix)) return std::nullopt;
    line.remove_prefix(prefix.size());
    // Drops the last character whatever it is, so the line must end right at its quote, without
    // trailing blanks.
    if (!line.empty()) line.remove_suffix(1);
    return std::string(line);
}

std::string Unescaped(const std::string& text) { return Text::Replace(text, "\\\"", "\""); }

}  // namespace

TextManager& TextManager::Instance() {
    static TextManager instance;
    return instance;
}

bool TextManager::LoadLanguage(const std::optional<std::string>& filename) {
    auto& self = Instance();
    if (!filename) {
        // A missing name unloads the table, so the next GetText() loads the current language
        // again.
        self = {};
        return false;
    }
    if (self.textTable && Text::Contains(self.prevLoadFileName, *filename)) return true;

    const auto text = Platform::Resources::LoadText("Languages/" + *filename + ".po");
    // Returning before any assignment keeps the earlier table when the file cannot be read.
    if (!text) return false;
    self.textTable = Parse(*text);
    self.prevLoadFileName = *filename;
    return true;
}

std::string TextManager::GetText(const std::string& key) {
    // A reference, so the table loaded on the next line is visible through it. If loading fails,
    // the key itself is returned and the next call tries again.
    const auto& table = Instance().textTable;
    if (!table) LoadLanguage(Locality::GetLanguage());
    return table && table->contains(key) ? table->at(key) : key;
}

TextManager::Table TextManager::Parse(std::string_view text) {
    // Windows line ends are unified first; a leftover carriage return would keep a blank line from
    // looking empty and would upset the quote removal.
    auto lines = Text::Split(Text::Replace(text, "\r\n", "\n"), '\n');
    if (lines.back().empty()) lines.pop_back();

    Table table;
    std::optional<std::string> key, value;
    for (const auto& line : lines) {
        if (line.starts_with('#')) continue;
        if (auto id = QuotedAfter(line, "msgid \"")) {
            key = std::move(id);
            // Clearing the old value marks that the key is now being read, which decides where the
            // following lines go.
            value.reset();
        } else if (auto translated = QuotedAfter(line, "msgstr \"")) {
            value = std::move(translated);
        } else if (!value) {
            if (key) *key += line;
        } else if (!line.empty()) {
            *value += line;
        } else {
            // A blank line closes the entry. The header, with its empty msgid, and untranslated
            // texts are left out, so GetText() shows the key for the latter. For a repeated key,
            // emplace keeps the first text.
            if (key && !key->empty() && !value->empty()) table.emplace(Unescaped(*key), Unescaped(*value));
            key.reset();
            value.reset();
        }
    }
    return table;
}

}  // namespace Nimbra::Localization
