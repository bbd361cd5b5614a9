#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace Nimbra {

/// Writes values as data-table cells: the inverse of the readers of NXDataTable.
class QX {
public:
    static std::string GetNullOrText(const std::string& data) { return data.empty() ? "null" : data; }
    static int GetBoolToInt(bool data) { return data ? 1 : 0; }
    static std::string GetArraySplitToString(const std::optional<std::vector<std::string>>& data) {
        return data ? Platform::Text::Join("|", *data) : "null";
    }

    /// The name of a member: `QX::Get<&DayModel::DayNum>()` is "DayNum".
    template <auto Member>
    static std::string Get() {
        const std::string signature = __PRETTY_FUNCTION__;
        const size_t end = signature.find_first_of(";]", signature.find("Member = "));
        const size_t start = signature.rfind(':', end) + 1;
        return signature.substr(start, end - start);
    }
};

}  // namespace Nimbra
