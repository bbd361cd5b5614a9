#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbra {

/// Splits the game's CSV text into rows. The grammar is the game's own: a backslash and "n" is a line feed, control
/// characters before a row vanish, and a quote starts quoting wherever it stands.
class CSVReader {
public:
    using Row = std::vector<std::string>;

    explicit CSVReader(std::string_view text) : rest(text) {}

    /// Nothing at the end of the text. A row whose quoted cell is never closed is dropped.
    std::optional<Row> ReadRow();

private:
    std::optional<std::string> ReadLine();

    std::string_view rest;
};

}  // namespace Nimbra
