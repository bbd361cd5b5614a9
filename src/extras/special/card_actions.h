#pragma once

#include "foundation/data_model/rows/dlc_info_data_model.h"
#include "platform/action.h"
#include "platform/engine/ref.h"

namespace Nimbra::Special {
class BoardManager;
}

/// Where the buttons of a special-content card lead.
namespace Nimbra::Special::CardActions {

using Info = DataModel::DLCInfoDataModel;

/// These two first download the content's bundles.
void Enter(const Info& info, const Platform::Ref<BoardManager>& board);
void Replay(const Info& info);
void ExplainLock(const Info& info);
/// Asks, pays and writes the receipt. `showAsOwned` runs as soon as the player has the content.
void BuyHourglass(const Info& info, int price, const Platform::Action& showAsOwned);

}  // namespace Nimbra::Special::CardActions
