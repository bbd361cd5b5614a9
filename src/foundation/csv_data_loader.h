#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "foundation/csv_reader.h"

namespace Nimbra {

/// The part of CSVDataLoader that is the same for every row type.
class CSVDataLoaderBase {
protected:
    using Column = std::variant<std::string*, int*, bool*>;

    /// From the data-table bundle, else from the app's resources; empty when neither has it.
    static std::string LoadText(const std::string& tableName);
    /// The rows after the header whose first cell is not empty.
    static std::vector<CSVReader::Row> DataRows(std::string_view text);
    static void ParseLine(const std::string& tableName, size_t rowNumber, const CSVReader::Row& source,
                          const std::vector<Column>& columns);
};

/// Reads a table into rows of type `T`, whose `Columns()` ties its fields in column order.
/// A cell that does not convert throws TableError.
template <typename T>
class CSVDataLoader : private CSVDataLoaderBase {
public:
    const std::vector<T>& DeserializeFromAssetbundle(const std::string& tableName) {
        return Deserialize(LoadText(tableName), tableName);
    }

    const std::vector<T>& Deserialize(std::string_view textAsset, const std::string& tableName) {
        for (const auto& cells : DataRows(textAsset)) AddSheetData(tableName, cells);
        return _sheetes;
    }

private:
    void AddSheetData(const std::string& tableName, const CSVReader::Row& cells) {
        T row;
        const auto columns = std::apply([](auto&... fields) { return std::vector<Column>{&fields...}; }, row.Columns());
        ParseLine(tableName, _sheetes.size() + 1, cells, columns);
        _sheetes.push_back(std::move(row));
    }

    std::vector<T> _sheetes;
};

}  // namespace Nimbra
