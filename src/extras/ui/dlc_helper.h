#pragma once

#include <memory>

#include "extras/daltorvane_dlc/ep_item_type.h"
#include "foundation/data_model/rows/daltorvane_dlc_model.h"
#include "foundation/data_model/rows/dlc_info_data_model.h"
#include "platform/action.h"

namespace Nimbra::Cloud::Save {
class Script;
}

namespace Nimbra::UI {

class DLCHelper {
public:
    // The downloadable episode (dlc_helper.cpp). A status is "0", "1" for cleared, or "2" for cleared and seen.
    /// Offers the unlock, unless the player has it, and opens the board.
    static void EnterDalTorvaneDlc();
    static void DalTorvaneDlcContentLock() { EnterDalTorvaneDlc(); }
    static void DaltorvaneDlcPlayGame();
    /// Forgets the episode's progress and hearts. The unlock and the mark of a reached ending stay.
    static void ResetDaltorvDlc(const Platform::Action& onComplete);
    /// The table's first row of that type; null when there is none.
    static const DataModel::DaltorvaneDlcModel* FindEpisode(DaltorvaneDlc::eEpItemType type);
    /// The type of that row.
    static DaltorvaneDlc::eEpItemType GetClearedEndingType(int epIdx);
    /// The ending that has been reached, else `waitEnding`.
    static DaltorvaneDlc::eEpItemType GetClearedEndingType();
    /// The ending that the hearts decide.
    static DaltorvaneDlc::eEpItemType DaltorvaneDlcResult();
    /// Whether playing that row again commits nothing.
    static bool IsDaltorvaneClearedWithSeen(int epIdx);
    static bool IsDaltorvaneCleared(const std::string& status);
    static bool IsDaltorvaneClearedAfterSeen(const std::string& status);
    /// Records a finished episode in the user document; the caller saves.
    static void SetDaltorvaneDlcEnding(int epIdx);
    /// Marks the record of a cleared episode as seen, and makes it the current one.
    static void UpdateDaltorvaneDlcCloudScript(const std::shared_ptr<Cloud::Save::Script>& record,
                                               const DataModel::DaltorvaneDlcModel& episode,
                                               const Platform::Action& success);

    // The way into the Ivrel after story, which takes over the live slot (dlc_helper_ivrel.cpp).
    static void EnterIvrelAfter();
    static void IvrelAfterContentLock() { EnterIvrelAfter(); }
    static void IvrelAfterPlayGame(const DataModel::DLCInfoDataModel& info);
    /// Whether the live slot holds another story than that of `info`.
    static bool HasInProgressData(const DataModel::DLCInfoDataModel& info);
    static void BuyedIvrelAfterStartPopup(const Platform::Action& onOkAction);
    static void IvrelAfterBuyPopup(const DataModel::DLCInfoDataModel& info);
    /// Offers to save or discard the story in progress. `onComplete` follows a discard only.
    static void ShowResetUserData(const Platform::Action& onComplete);
    /// Tells what an unlock has brought. Its second button leads to the settings instead of to `onNext`.
    static void ShowGetNowRewardInfo(const Platform::Action& onNext, const DataModel::DLCInfoDataModel& info);
};

}  // namespace Nimbra::UI
