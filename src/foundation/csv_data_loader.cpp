/*
 * Finds a table's text, has CSVReader split it, and writes the cells of a row through typed
 * pointers into the fields of a row object. The pointer's type in the column variant selects the
 * conversion, so a new field type needs both a variant member and a Convert overload.
 */
#include "foundation/csv_data_loader.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/table_error.h"
#include "platform/engine/resources.h"
#include "platform/text.h"

namespace Nimbra {

namespace {

namespace Text = Platform::Text;

constexpr char kLocalDataPath[] = "LocalData/";

// Leaves the field untouched when there is no value, and reports that to ParseLine as false.
template <typename Value>
bool Store(const std::optional<Value>& value, Value* field) {
    if (value) *field = *value;
    return value.has_value();
}

bool Convert(const std::string& cell, std::string* field) { return Store(std::optional(cell), field); }
bool Convert(const std::string& cell, int* field) { return Store(Text::ParseInt(cell), field); }
bool Convert(const std::string& cell, bool* field) { return Store(Text::ParseBool(cell), field); }

}  // namespace

std::string CSVDataLoaderBase::LoadText(const std::string& tableName) {
    auto text = AssetBundleSystem::AssetBundleManager::LoadText(Config::Constants::ASSET_BUNDLE::DATATABLE, tableName);
    if (!text) text = Platform::Resources::LoadText(kLocalDataPath + tableName);
    return text.value_or("");
}

std::vector<CSVReader::Row> CSVDataLoaderBase::DataRows(std::string_view text) {
    std::vector<CSVReader::Row> rows;
    CSVReader reader(text);
    while (auto row = reader.ReadRow()) {
        if (!row->front().empty()) rows.push_back(std::move(*row));
    }
    // The header is the first row that was kept, so blank rows above it do no harm. It must go
    // before the cells are converted, as its titles would fail in number columns.
    if (!rows.empty()) rows.erase(rows.begin());
    return rows;
}

void CSVDataLoaderBase::ParseLine(const std::string& tableName, size_t rowNumber, const CSVReader::Row& source,
                                  const std::vector<Column>& columns) {
    // A short row leaves its remaining fields at their defaults, and cells beyond the last column
    // are ignored.
    for (size_t index = 0; index < source.size() && index < columns.size(); ++index) {
        if (!std::visit([&](auto* field) { return Convert(source[index], field); }, columns[index])) {
            throw TableError(tableName, rowNumber,
                             Text::Format("column {0} cannot hold \"{1}\"", index + 1, source[index]));
        }
    }
}

}  // namespace Nimbra
