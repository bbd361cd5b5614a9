#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "GuestListTable".
struct GuestInfoModel {
    std::string Name;
    int Index = 0;
    int Type = 0;

    auto Columns() { return std::tie(Name, Index, Type); }
};

}  // namespace Nimbra::DataModel
