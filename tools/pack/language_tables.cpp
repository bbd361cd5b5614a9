#include "pack/language_tables.h"

#include <fmt/format.h>

namespace Nimbra::Pack {

void LanguageTables::Read(const Path& folder) {
    for (const auto& file : SourcesIn(folder, ".tsv")) {
        for (const auto& [place, cells] : ReadRows(file)) {
            Wording wording;
            if (cells.size() > wording.size() + 1) place.Fail(fmt::format("{} has more than four texts", cells[0]));
            for (size_t language = 0; language < wording.size(); ++language) {
                if (language + 1 >= cells.size() || Text::Trim(cells[language + 1]).empty()) {
                    place.Fail(fmt::format("{} has no {} text", cells[0], kLanguages[language].Name));
                }
                wording[language] = cells[language + 1];
            }
            Add(place, cells[0], wording);
        }
    }
}

void LanguageTables::Add(const Place& place, const std::string& key, const Wording& wording) {
    const auto [first, isNew] = places.emplace(key, place);
    if (!isNew) place.Fail(fmt::format("{} is already at {}:{}", key, first->second.File, first->second.Line));
    for (size_t language = 0; language < rows.size(); ++language) rows[language] += CsvLine({key, wording[language]});
}

void LanguageTables::Emit(Output& output) const {
    for (size_t language = 0; language < rows.size(); ++language) {
        const std::string name = kLanguages[language].Table;
        const Asset table{CsvLine({"Key", name}) + rows[language]};
        output.Add({}, "Data/lang/" + name + ".txt", table);
        output.Add({}, "resources/LocalData/lang/" + name + ".csv", table);
        if (language == 0) output.Add({}, "resources/Localization.csv", table);
    }
}

}  // namespace Nimbra::Pack
