/*
 * Collects the interface texts into one CSV table for each language. Read checks each row of the
 * sources and passes it to Add, which other code may call too. Add keeps each key's place and
 * appends its row to all the tables at once, so they hold the same keys in the same order. Emit
 * writes what has been added by then.
 */
#include "pack/language_tables.h"

#include <fmt/format.h>

#include "pack/writing_checks.h"

namespace Nimbra::Pack {
namespace {

/// Which text is missing cannot be told, so the texts are shown as the game would take them.
[[noreturn]] void RefuseShortRow(const Place& place, const Strings& cells) {
    Strings taken;
    for (size_t cell = 1; cell < cells.size(); ++cell) {
        taken.push_back(fmt::format("{} \"{}\"", kLanguages[cell - 1].Name, cells[cell]));
    }
    place.Fail(
        fmt::format("{} has {} of the four texts{}: write English, Korean, Spanish and Chinese, each after a TAB",
                    cells[0], cells.size() - 1, taken.empty() ? "" : ", read as " + Text::Join(", ", taken)));
}

}  // namespace

void LanguageTables::Read(const Path& folder) {
    for (const auto& file : OnlySourcesIn(folder, ".tsv")) {
        for (const auto& [place, cells] : ReadRows(file)) {
            Wording wording;
            if (cells.size() > wording.size() + 1) place.Fail(fmt::format("{} has more than four texts", cells[0]));
            // Longer rows are refused above, so the cells passed here never outnumber the
            // languages whose names they are shown with.
            if (cells.size() < wording.size() + 1) RefuseShortRow(place, cells);
            for (size_t language = 0; language < wording.size(); ++language) {
                // Blanks alone count as no text, but a text that passes is kept untrimmed.
                if (Text::Trim(cells[language + 1]).empty()) {
                    place.Fail(fmt::format("{} has no {} text", cells[0], kLanguages[language].Name));
                }
                wording[language] = cells[language + 1];
            }
            CheckInterfaceText(place, cells[0], wording);
            Add(place, cells[0], wording);
        }
    }
}

void LanguageTables::Add(const Place& place, const std::string& key, const Wording& wording) {
    const auto [first, isNew] = places.emplace(key, place);
    // For a repeated key, emplace changes nothing and returns the entry already there, which gives
    // the first place for the message. No row has been added yet.
    if (!isNew) place.Fail(fmt::format("{} is already at {}:{}", key, first->second.File, first->second.Line));
    for (size_t language = 0; language < rows.size(); ++language) rows[language] += CsvLine({key, wording[language]});
}

Strings LanguageTables::KeysAfter(const std::string& prefix) const {
    Strings rests;
    // The map is sorted, so the keys with one prefix stand together: "a.x" and "a.y" give "x" and
    // "y" for "a.".
    for (auto key = places.lower_bound(prefix); key != places.end() && key->first.starts_with(prefix); ++key) {
        rests.push_back(key->first.substr(prefix.size()));
    }
    return rests;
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
