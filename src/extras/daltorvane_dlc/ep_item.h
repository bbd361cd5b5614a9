/*
 * Declares the component behind one slot of the episode list. Setup gives it a data row and a
 * clear status, while ItemType reads the field set on its Behaviour, so a slot's kind does not
 * follow from the row it was last given. The panel relies on this to find the ending slot again.
 */
#pragma once

#include "extras/daltorvane_dlc/ep_item_type.h"
#include "foundation/data_model/rows/daltorvane_dlc_model.h"
#include "platform/engine.h"

namespace Nimbra::DaltorvaneDlc {

/// One episode on the board, or the ending slot. Its `Behaviour` gives `epItemType`.
class DaltorvaneDlcEpItem : public Platform::Component {
public:
    void Awake() override;
    void Setup(const DataModel::DaltorvaneDlcModel& row, const std::string& status);
    eEpItemType ItemType() const { return static_cast<eEpItemType>(Field("epItemType").AsInt()); }

private:
    void SetButton();
    bool IsPrevEpCleared() const;
    void EpisodeButtonClick();
    void EnterChatRoom();

    Platform::Label contentText{this, "contentText"};
    Platform::Button epButton{this, "epButton"};
    Platform::Object connectedLine{this, "connectedLine"};
    Platform::Object breakenLine{this, "breakenLine"};
    DataModel::DaltorvaneDlcModel _info;
    std::string _clearStatus;
};

}  // namespace Nimbra::DaltorvaneDlc
