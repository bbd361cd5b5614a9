/*
 * Finds and reads the writers' source files and reports errors with file and line. ReadLines is
 * the base: it checks line ends and encoding, drops comment lines and gives each remaining line
 * its Place. ReadRows cuts those lines at tabs, while ReadRecipes cuts them at blanks and
 * multiplies rows whose target has braces. Failures go through Place::Fail, which throws
 * ContentError, so the code after a failed check relies on it not returning.
 */
#include "pack/source.h"

#include <fmt/format.h>

namespace Nimbra::Pack {
namespace {

using NamedLists = std::map<std::string, std::string>;

/// Of the text before a byte that is not UTF-8, so that the writer finds the place.
constexpr size_t kShownBefore = 24;

// Expands the first brace group of the target and calls itself for the next, with `group` counting
// from 1. "sfx/{a,b}{1,2}" gives a1, a2, b1 and b2 in that order, and in the other cells $1
// becomes the pick of the first group and $2 that of the second.
void Expand(Row row, const NamedLists& lists, int group, std::vector<Row>& rows) {
    const std::string target = row.Cells.front();
    const size_t open = target.find('{');
    if (open == std::string::npos) {
        rows.push_back(std::move(row));
        return;
    }
    const size_t close = target.find('}', open);
    if (close == std::string::npos) row.Where.Fail("\"{\" is not closed");
    std::string picks = target.substr(open + 1, close - open - 1);
    // A name that no list has is kept as it stands, so "{a}" simply yields a.
    if (const auto named = lists.find(picks); named != lists.end()) picks = named->second;
    for (const auto& pick : Text::Split(picks, ',')) {
        Row copy = row;
        copy.Cells.front() = target.substr(0, open) + pick + target.substr(close + 1);
        for (auto& cell : copy.Cells) cell = Text::Replace(cell, fmt::format("${}", group), pick);
        Expand(std::move(copy), lists, group + 1, rows);
    }
}

/// Where the text stops being UTF-8: the byte offset of the first byte that does not belong to a well-formed
/// character, or npos.
size_t FirstInvalidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80                    ? 1
                              : lead >= 0xC2 && lead <= 0xDF ? 2
                              : lead >= 0xE0 && lead <= 0xEF ? 3
                              : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                             : 0;
        // Length 0 marks a byte that cannot start a character. The size check comes before any
        // follower is read, so a character cut off at the end of the text is reported at its first
        // byte.
        if (length == 0 || at + length > text.size()) return at;
        // For a single byte there is no second one to read; the 0x80 only fills its place.
        const auto next = static_cast<unsigned char>(length > 1 ? text[at + 1] : 0x80);
        // The second byte also rules out overlong forms, surrogates and code points past U+10FFFF.
        const bool second = lead == 0xE0   ? next >= 0xA0
                            : lead == 0xED ? next < 0xA0
                            : lead == 0xF0 ? next >= 0x90
                            : lead == 0xF4 ? next < 0x90
                                           : true;
        if (!second) return at;
        // Starts again at the second byte, because the ranges above are open on one side: after
        // 0xE0 they would let 0xC0 pass, and after 0xED 0x20.
        for (size_t follower = 1; follower < length; ++follower) {
            if ((static_cast<unsigned char>(text[at + follower]) & 0xC0) != 0x80) return at;
        }
        at += length;
    }
    return std::string_view::npos;
}

}  // namespace

void Place::Fail(const std::string& reason) const { throw ContentError(fmt::format("{}:{}: {}", File, Line, reason)); }

int Place::Number(const std::string& text) const {
    const auto number = Text::ParseInt(text);
    if (!number) Fail(fmt::format("\"{}\" is not a whole number", text));
    return *number;
}

std::vector<Path> SourcesIn(const Path& folder, std::string_view extension) {
    auto files = Files::ListRecursive(folder);
    // The extension is compared with its dot, as in ".list".
    std::erase_if(files, [&](const Path& file) { return file.extension() != extension; });
    return files;
}

// Where SourcesIn leaves other files out silently, this fails on the first one, so that a
// misplaced or misnamed file is noticed. Names that begin with a dot are let be.
std::vector<Path> OnlySourcesIn(const Path& folder, std::string_view extension) {
    static const std::map<std::string, std::string> kHomes{
        {".story", "a story file belongs in story/"},
        {".guests", "a file of guests belongs in guests/"},
        {".tsv", "a table belongs in tables/, and a list of texts in texts/"}};
    for (const auto& file : Files::ListRecursive(folder)) {
        const std::string name = file.filename().string();
        if (name.starts_with('.') || file.extension() == extension) continue;
        const auto home = kHomes.find(file.extension().string());
        // For an extension without a known home the advice is a new name, cut at the first dot:
        // "day.one.txt" becomes "day" plus the wanted extension.
        const std::string advice = home != kHomes.end()
                                       ? home->second
                                       : fmt::format("name this one {}{}", name.substr(0, name.find('.')), extension);
        Place{file}.Fail(fmt::format("the packer reads only the {} files of {}/: {}", extension,
                                     folder.filename().string(), advice));
    }
    return SourcesIn(folder, extension);
}

std::string ReadSource(const Path& file) {
    auto bytes = Files::Read(file);
    if (!bytes) Place{file}.Fail("the file cannot be read");
    return std::move(*bytes);
}

std::vector<Line> ReadLines(const Path& file) {
    std::vector<Line> lines;
    Place place{file, 0};
    for (auto& text : Text::Split(Text::WithoutBom(ReadSource(file)), '\n')) {
        // Counted before comment lines are dropped, so that the numbers match what the writer's
        // editor shows.
        ++place.Line;
        // Takes off the CR of a CR LF pair, so a CR found after this stands inside the line.
        if (text.ends_with('\r')) text.pop_back();
        // Old Mac files end their lines in a CR alone, and would be read as one long line.
        if (text.find('\r') != std::string::npos) {
            place.Fail(
                "the lines of this file end in a CR alone, as old Mac files do, so it reads as one line: save it "
                "with LF line ends (or CR LF)");
        }
        if (const size_t bad = FirstInvalidUtf8(text); bad != std::string::npos) {
            // Going back 24 bytes may land inside a character, so the start then moves forward to
            // the next character's first byte. With a bad byte at 30 it begins at 6, or a little
            // later.
            size_t from = bad > kShownBefore ? bad - kShownBefore : 0;
            while (from < bad && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) ++from;
            place.Fail(fmt::format("the byte 0x{:02X} after \"{}\" is not UTF-8: save the file as UTF-8 text",
                                   static_cast<unsigned char>(text[bad]), text.substr(from, bad - from)));
        }
        // Only a "#" in the first column makes a comment; an indented one is content. Comments are
        // dropped after the checks, so they must be UTF-8 too.
        if (!text.starts_with('#')) lines.push_back({place, std::move(text)});
    }
    return lines;
}

std::vector<Row> ReadRows(const Path& file) {
    std::vector<Row> rows;
    for (const auto& line : ReadLines(file)) {
        // Only a line with nothing in it is skipped; one of blanks or tabs still becomes a row.
        if (!line.Content.empty()) rows.push_back({line.Where, Text::Split(line.Content, '\t')});
    }
    return rows;
}

std::vector<Row> ReadRecipes(const Path& file) {
    std::vector<Row> rows;
    NamedLists lists;
    for (const auto& line : ReadLines(file)) {
        auto words = Text::SplitAny(line.Content, " \t", Text::Empties::Remove);
        if (words.empty()) continue;
        if (words.size() < 2) line.Where.Fail("a recipe needs a target and what to make");
        // A list is exactly three words, as in "names = a,b,c", so its items cannot have blanks
        // around the commas. It serves the recipes below it in the same file.
        if (words.size() == 3 && words[1] == "=") {
            lists[words[0]] = words[2];
        } else {
            Expand({line.Where, std::move(words)}, lists, 1, rows);
        }
    }
    return rows;
}

std::string CsvLine(const Strings& cells) {
    std::string line;
    for (const auto& cell : cells) {
        // Compares addresses, not text, so a later cell equal to the first still gets its comma.
        if (&cell != &cells.front()) line += ',';
        const bool plain = cell.find(',') == std::string::npos && cell.find('"') == std::string::npos;
        // Quotes inside a quoted cell are doubled: say "hi" is written as "say ""hi""".
        line += plain ? cell : '"' + Text::Replace(cell, "\"", "\"\"") + '"';
    }
    return line + '\n';
}

}  // namespace Nimbra::Pack
