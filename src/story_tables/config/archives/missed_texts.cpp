/*
 * Sorts table rows of missed texts into one nested map per story and keeps the result for the
 * whole program. Loading reads the rows, builds a complete new set and then replaces the stored
 * one; until the first load, readers get empty maps.
 */
#include "story_tables/config/archives/missed_texts.h"

#include "foundation/csv_data_loader.h"
#include "foundation/table_error.h"

namespace Nimbra::Config::Archives::TEXT_MESSAGE {

namespace {

constexpr char kTable[] = "MissedTextTable";
constexpr char kChristmasRoute[] = "christmas-";

MissedTextTables& Loaded() {
    static MissedTextTables tables;
    return tables;
}

}  // namespace

MissedTextTables BuildMissedTexts(const std::vector<MissedTextRow>& rows) {
    MissedTextTables tables;
    // The pointers lead into the local `tables`, so they serve only while this function fills it.
    const std::map<std::string, MissedTexts*> stories{{"main", &tables.Main},
                                                      {"ivrel", &tables.Ivrel},
                                                      {"christmas", &tables.Christmas},
                                                      {"april", &tables.AprilFools}};
    for (size_t index = 0; index < rows.size(); ++index) {
        const auto& [story, file, section, text] = rows[index];
        // sizeof counts the closing null, so 11 - 1 gives the 10 characters of the prefix. A bare
        // "christmas-" fails the size test, is looked up as it stands and throws.
        const bool forRoute = story.starts_with(kChristmasRoute) && story.size() > sizeof(kChristmasRoute) - 1;
        const auto found = stories.find(forRoute ? "christmas" : story);
        if (found == stories.end()) throw TableError(kTable, index + 1, "there is no story \"" + story + "\"");
        // Story "christmas-g" with section "8" is filed under "8g".
        const std::string key = forRoute ? section + story.substr(sizeof(kChristmasRoute) - 1) : section;
        (*found->second)[file][key].push_back(text);
    }
    return tables;
}

void LoadMissedTexts() {
    // A row that throws leaves the stored tables as they were, because the assignment comes last.
    Loaded() = BuildMissedTexts(CSVDataLoader<MissedTextRow>().DeserializeFromAssetbundle(kTable));
}

const MissedTextTables& GetMissedTexts() { return Loaded(); }

}  // namespace Nimbra::Config::Archives::TEXT_MESSAGE
