#pragma once

#include <optional>

#include "foundation/data_model/rows/dlc_info_data_model.h"

namespace Nimbra::Cloud::Save {
class User;
}

/// What a special-content card offers to the signed-in player.
namespace Nimbra::Special::CardRules {

using Info = DataModel::DLCInfoDataModel;
using User = Cloud::Save::User;

/// Whether the front lets the player turn the card. Nothing for a row whose `_OpenType` is unknown.
std::optional<bool> MayTurn(const Info& info, const User& user);
/// Bought, or free.
bool IsOwned(const Info& info, const User& user);
/// Whether the replay list lets the player turn the card.
bool CanReplay(const Info& info, const User& user);
/// Whether the card wears its sale marks. The price does not depend on it.
bool ShowsSale(const Info& info, bool serverSaysActive);
/// 0 without a sale.
float SalePercent(const Info& info);

}  // namespace Nimbra::Special::CardRules
