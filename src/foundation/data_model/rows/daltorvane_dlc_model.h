#pragma once

#include <string>
#include <tuple>

namespace Nimbra::DataModel {

/// A row of "DaltorvaneDlcInfo".
struct DaltorvaneDlcModel {
    int _EpIdx = 0;
    std::string _ScriptName;
    int _Section = 0;
    std::string _ListTitle;
    int _Type = 0;
    int _PreviousClearEpIdx = 0;
    int _DetermindResult = 0;
    int _VnStart = 0;
    int _VnEnd = 0;

    /// `type` is a slot kind of the episode list.
    template <typename Kind>
    bool IsEqual(Kind type) const {
        return _Type == static_cast<int>(type);
    }

    auto Columns() {
        return std::tie(_EpIdx, _ScriptName, _Section, _ListTitle, _Type, _PreviousClearEpIdx, _DetermindResult,
                        _VnStart, _VnEnd);
    }
};

}  // namespace Nimbra::DataModel
