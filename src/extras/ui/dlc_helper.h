#pragma once

#include <memory>

#include "extras/daltorvane_dlc/ep_item_type.h"
#include "foundation/data_model/rows/daltorvane_dlc_model.h"
#include "platform/action.h"

namespace Nimbra::Cloud::Save {
class Script;
}

namespace Nimbra::UI {

class DLCHelper {
public:
    /// Records a finished episode in the user document; the caller saves.
    static void SetDaltorvaneDlcEnding(int epIdx);
    static DaltorvaneDlc::eEpItemType GetClearedEndingType();
    /// Marks the record of a cleared episode as seen, and makes it the current one.
    static void UpdateDaltorvaneDlcCloudScript(const std::shared_ptr<Cloud::Save::Script>& record,
                                               const DataModel::DaltorvaneDlcModel& episode,
                                               const Platform::Action& success);
};

}  // namespace Nimbra::UI
