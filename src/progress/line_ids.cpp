#include "progress/line_ids.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "foundation/csv_data_loader.h"
#include "platform/text.h"

namespace Nimbra::LineIds {
namespace {

namespace Text = Platform::Text;

constexpr char kTable[] = "RenumberedLineTable";

/// A row of "RenumberedLineTable".
struct Row {
    std::string Script;
    std::string FormerId;
    std::string Id;

    auto Columns() { return std::tie(Script, FormerId, Id); }
};

struct Tables {
    std::map<std::string, std::string, std::less<>> byId;
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> byShortId;
};

/// Read at the first ask that finds rows: a document that holds ids is read only once the data tables are there. A
/// story whose ids never moved has an empty table, read again at each ask, which costs little.
const Tables& Loaded() {
    static Tables tables;
    if (!tables.byId.empty()) return tables;
    CSVDataLoader<Row> loader;
    for (const auto& row : loader.DeserializeFromAssetbundle(kTable)) {
        tables.byId.emplace(row.FormerId, row.Id);
        tables.byShortId.emplace(std::pair(row.Script, Short(row.FormerId)), Short(row.Id));
    }
    return tables;
}

std::string Find(const auto& map, const auto& key, const std::string& otherwise) {
    const auto found = map.find(key);
    return found == map.end() ? otherwise : found->second;
}

}  // namespace

std::string Current(const std::string& formerId) { return Find(Loaded().byId, formerId, formerId); }

std::string CurrentShort(const std::string& script, const std::string& formerShortId) {
    return Find(Loaded().byShortId, std::pair(script, formerShortId), formerShortId);
}

std::string Short(const std::string& id) {
    const auto number = Text::ParseInt(Text::Substring(id, std::max(Text::Length(id) - 6, 0)));
    return number ? std::to_string(*number) : id;
}

}  // namespace Nimbra::LineIds
