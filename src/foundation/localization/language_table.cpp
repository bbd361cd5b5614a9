/*
 * Reads a CSV of translations and looks texts up in one language column. The first column holds
 * the keys, and the header names the languages.
 */
#include "foundation/localization/language_table.h"

#include <algorithm>

#include "foundation/csv_reader.h"

namespace Nimbra::Localization {

bool LanguageTable::Load(std::string_view csv) {
    CSVReader reader(csv);
    auto titles = reader.ReadRow();
    if (!titles || titles->size() < 2) return false;
    // Dropping the key title makes header positions match those in the stored texts.
    titles->erase(titles->begin());

    if (languageTitle.empty()) languageTitle = titles->front();
    const auto title = std::find(titles->begin(), titles->end(), languageTitle);
    // With a first header of Key,A,B the title A is kept and column is 0; a later file headed
    // Key,B,A gives column 1. If the title is missing, column stays as it was.
    if (title != titles->end()) column = title - titles->begin();

    entries.clear();
    while (const auto row = reader.ReadRow()) {
        if (row->size() < 2 || row->front().empty()) continue;
        std::vector<std::string> texts(row->begin() + 1, row->end());
        // Short rows are padded with empty texts, so Find() can take the first one without
        // checking.
        texts.resize(titles->size());
        // For a repeated key the last row wins.
        entries.insert_or_assign(row->front(), std::move(texts));
    }
    return true;
}

const std::string* LanguageTable::Find(const std::string& key) const {
    const auto* texts = entries.Find(key);
    if (!texts) return nullptr;
    // An empty translation, or a column beyond this file, falls back to the first language, which
    // may be empty itself.
    return column < texts->size() && !(*texts)[column].empty() ? &(*texts)[column] : &texts->front();
}

}  // namespace Nimbra::Localization
