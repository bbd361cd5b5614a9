/*
 * Walks the text once, row by row, through a view that shrinks as lines are taken, so the text
 * must outlive the reader. ReadRow goes through a line by character and fetches further lines
 * while a quoted cell is open.
 */
#include "foundation/csv_reader.h"

#include <algorithm>

#include "platform/text.h"

namespace Nimbra {

namespace Text = Platform::Text;

std::optional<std::string> CSVReader::ReadLine() {
    if (rest.empty()) return std::nullopt;
    // Without a line break the search gives npos, which is cut to the length so that the last line
    // is read too.
    const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    auto line = Text::Replace(rest.substr(0, end), "\\n", "\n");
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return line;
}

std::optional<CSVReader::Row> CSVReader::ReadRow() {
    while (!rest.empty() && static_cast<unsigned char>(rest.front()) < ' ') rest.remove_prefix(1);
    auto first = ReadLine();
    if (!first) return std::nullopt;

    std::string line = std::move(*first);
    Row cells;
    size_t start = 0;
    bool quoted = false;
    for (size_t at = 0;; ++at) {
        if (at == line.size()) {
            if (!quoted || start == line.size()) break;
            const auto next = ReadLine();
            if (!next) return std::nullopt;
            // The added line feed sits at the current index, and the loop's step moves past it.
            line += '\n' + *next;
        } else if (line[at] == ',' && !quoted) {
            cells.push_back(line.substr(start, at - start));
            start = at + 1;
        } else if (line[at] == '"' && !quoted) {
            quoted = true;
            // Moving the start drops the quote from the cell.
            start = at + 1;
        } else if (line[at] == '"' && line[at + 1] == '"') {
            ++at;
        } else if (line[at] == '"') {
            cells.push_back(Text::Replace(line.substr(start, at - start), "\"\"", "\""));
            // Returning here keeps the final push from adding an extra empty cell.
            if (at + 1 == line.size()) return cells;
            quoted = false;
            // Steps over the comma, which would otherwise end a second, empty cell.
            if (line[at + 1] == ',') start = ++at + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

}  // namespace Nimbra
