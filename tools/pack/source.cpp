#include "pack/source.h"

#include <fmt/format.h>

namespace Nimbra::Pack {
namespace {

using NamedLists = std::map<std::string, std::string>;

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
    if (const auto named = lists.find(picks); named != lists.end()) picks = named->second;
    for (const auto& pick : Text::Split(picks, ',')) {
        Row copy = row;
        copy.Cells.front() = target.substr(0, open) + pick + target.substr(close + 1);
        for (auto& cell : copy.Cells) cell = Text::Replace(cell, fmt::format("${}", group), pick);
        Expand(std::move(copy), lists, group + 1, rows);
    }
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
    std::erase_if(files, [&](const Path& file) { return file.extension() != extension; });
    return files;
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
        ++place.Line;
        if (text.ends_with('\r')) text.pop_back();
        if (!text.starts_with('#')) lines.push_back({place, std::move(text)});
    }
    return lines;
}

std::vector<Row> ReadRows(const Path& file) {
    std::vector<Row> rows;
    for (const auto& line : ReadLines(file)) {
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
        if (&cell != &cells.front()) line += ',';
        const bool plain = cell.find(',') == std::string::npos && cell.find('"') == std::string::npos;
        line += plain ? cell : '"' + Text::Replace(cell, "\"", "\"\"") + '"';
    }
    return line + '\n';
}

}  // namespace Nimbra::Pack
