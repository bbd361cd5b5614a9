/*
 * Collects rows for a fixed set of tables and writes each table out as CSV. Rows reach `tables`
 * through Add, which first checks them against the column letters, so Rows and Emit meet only rows
 * of the right width and form. Rows added after Emit has run are not in what it wrote, so derived
 * rows must come first.
 */
#include "pack/data_tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/regex.h"

namespace Nimbra::Pack {
namespace {

/// A letter a column: t text, i integer, b truth value, h time of day. A capital marks a column without repeats.
const std::map<std::string, std::string> kColumns{
    {"AnsweringMachineTable", "tttt"},
    {"BehindFreeTalkInfo", "itttttt"},
    {"BehindInfo", "iitttttihttttttti"},
    {"CallWindowTable", "ttt"},
    {"ChatRoomBGTable", "tt"},
    {"ChatRoomCGTable", "tt"},
    {"ChatroomTable", "ttthttttttititiiiti"},
    {"DLCInfo", "Itttttittitittttt"},
    {"DaltorvaneDlcInfo", "Ititiiiii"},
    {"DayTable", "titi"},
    {"DialogueScriptTable", "Ttttttt"},
    {"EndingMovieUrl", "tttt"},
    {"GuestListTable", "TIi"},
    {"ImageSize", "tii"},
    {"LastChatroomInfo", "tt"},
    {"MissedTextTable", "tttt"},
    {"PartialDayTable", "tittt"},
    {"PartyroomTable", "tthhtt"},
    {"PhotoAlbumList", "tTttti"},
    {"PhoneVoiceTable", "tT"},
    {"PhotoThumbnail", "Tt"},
    {"Profile", "ttiiibbtt"},
    {"ProfileBG", "ttiiibbtt"},
    {"RenumberedLineTable", "ttt"},
    {"SeasonalProfile", "titt"},
    {"SeasonalTable", "Tttititti"},
    {"StoryBranch", "ttttt"},
    {"VoiceNpcNameTable", "tt"},
};

// Text columns, t and T, take whatever the cell holds. B and H have no test here, so a column of
// truth values or times needs the small letter to be checked.
void CheckCell(const Place& place, char kind, const std::string& cell) {
    // The hour may have one digit or two: "9:05" and "09:05" pass, "24:00" and "9:5" do not.
    static const Platform::Regex timeOfDay("^([01]?[0-9]|2[0-3]):[0-5][0-9]$");
    if (kind == 'i' || kind == 'I') place.Number(cell);
    if (kind == 'b' && !Text::ParseBool(cell)) place.Fail(fmt::format("\"{}\" is neither true nor false", cell));
    if (kind == 'h' && !timeOfDay.IsMatch(cell)) place.Fail(fmt::format("\"{}\" is not a time of day", cell));
}

}  // namespace

void DataTables::Read(const Path& folder) {
    for (const auto& file : OnlySourcesIn(folder, ".tsv")) {
        const std::string table = Text::Split(file.filename().string(), '.').front();
        // Several files can fill one table, and a repeat in a capital column is caught across them
        // too.
        for (auto& row : ReadRows(file)) Add(table, std::move(row));
    }
}

void DataTables::Add(const std::string& table, Row row) {
    const auto columns = kColumns.find(table);
    // The code relies on Fail not returning, since the next line reads the entry that was found.
    if (columns == kColumns.end()) row.Where.Fail("there is no table " + table);
    const std::string& kinds = columns->second;
    if (row.Cells.size() != kinds.size()) {
        // Guesses the likely slip. A DayTable row needs four cells; if it comes as "a 1", "b" and
        // "2", it has three and one holds a space, so the message points at the spaces.
        const bool spaced =
            row.Cells.size() < kinds.size() &&
            std::ranges::any_of(row.Cells, [](const std::string& cell) { return Text::Contains(cell, " "); });
        row.Where.Fail(fmt::format("this row of {} has {} cells where the table has {}{}", table, row.Cells.size(),
                                   kinds.size(),
                                   spaced ? ": spaces stand where a TAB belongs" : "; its cells are apart by a TAB"));
    }
    auto& rows = tables[table];
    for (size_t column = 0; column < kinds.size(); ++column) {
        const std::string& cell = row.Cells[column];
        CheckCell(row.Where, kinds[column], cell);
        const auto same = [&](const Row& other) { return other.Cells[column] == cell; };
        // Cells are compared as written, against the rows stored so far.
        if (std::isupper(kinds[column]) && std::ranges::any_of(rows, same)) {
            row.Where.Fail(fmt::format("{} already has a row for {}", table, cell));
        }
    }
    // Moved only now, because `cell` and the messages above still refer to the row.
    rows.push_back(std::move(row));
}

const std::vector<Row>& DataTables::Rows(const std::string& table) const {
    // Gives a table without rows something that outlives the call, as the result is a reference.
    static const std::vector<Row> none;
    const auto found = tables.find(table);
    return found == tables.end() ? none : found->second;
}

void DataTables::Emit(Output& output) const {
    // Goes through the known tables, not the filled ones, so a table without rows still gets both
    // files, with its name as their only line.
    for (const auto& [table, kinds] : kColumns) {
        Asset csv{CsvLine({table})};
        for (const auto& row : Rows(table)) csv.Recipe += CsvLine(row.Cells);
        output.Add({}, "Data/datatable/" + table + ".txt", csv);
        output.Add({}, "resources/LocalData/" + table + ".csv", csv);
    }
}

}  // namespace Nimbra::Pack
