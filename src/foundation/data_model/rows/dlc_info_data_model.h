/*
 * Holds one DLC row and answers small questions about it. The row's _Idx doubles as its kind, so
 * both IsEqual() and GetCost() depend on it.
 */
#pragma once

#include <string>
#include <tuple>

#include "foundation/config/story_constants.h"

namespace Nimbra::DataModel {

/// A row of "DLCInfo".
struct DLCInfoDataModel {
    int _Idx = 0;
    std::string _WaringMessage;
    std::string _DLCName;
    std::string _DLCTitle;
    std::string _DLCSubStances;
    std::string _ItemName;
    int _Cost = 0;
    std::string _ContentType;
    std::string _OpenType;
    int _SortOrder = 0;
    std::string _ResetScene;
    int _SaleCode = 0;
    std::string _Route;
    std::string _PrefabsPath;
    std::string _EnterScene;
    std::string _IsSpecial;
    std::string _NewItemNotice;

    // A fresh row already passes, since _Idx starts at 0; only a negative index is refused.
    bool IsVerifyIdx() const { return _Idx >= 0; }
    // The numbers of eDLCType must agree with the _Idx values in the table, because the comparison
    // is made on the plain integer.
    bool IsEqual(Constants::DLC_ITEM::eDLCType dlcType) const { return _Idx == static_cast<int>(dlcType); }
    /// The server may set the price of the two paid stories.
    int GetCost() const;

    auto Columns() {
        return std::tie(_Idx, _WaringMessage, _DLCName, _DLCTitle, _DLCSubStances, _ItemName, _Cost, _ContentType,
                        _OpenType, _SortOrder, _ResetScene, _SaleCode, _Route, _PrefabsPath, _EnterScene, _IsSpecial,
                        _NewItemNotice);
    }
};

}  // namespace Nimbra::DataModel
