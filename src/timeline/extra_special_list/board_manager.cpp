/*
 * Fills a horizontal row with cards for the special stories the player owns. Start walks the table
 * of downloadable content, tests the purchase and hands owned entries to AddChild, which makes the
 * card from the entry's own prefab path. The row is sized once the cards are in.
 */
#include "extras/special/component/special_item.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/threading/main_thread.h"
#include "interface/board/base_horizontal_scroll.h"
#include "interface/control/audio.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"
#include "progress/cloud/save/user.h"
#include "timeline/replay/route_picker.h"

namespace Nimbra::ExtraSpecialList {

/// The row of the special stories that can be replayed.
class BoardManager : public Board::BaseHorizontalScroll {
public:
    void Awake() override;
    void Start() override;

private:
    void AddChild(const DataModel::DLCInfoDataModel& info);

    Platform::Button backButton{this, "backButton"};
};

void BoardManager::Awake() {
    Threading::MainThread::backToPreviousSceneAction = Replay::RoutePicker::ReturnToPicker;
    backButton.SetAction(Replay::RoutePicker::ReturnToPicker);
    Control::Audio::PlayBgm(Constants::AUDIO::BGM::DEFAULT_CHAT);
}

void BoardManager::Start() {
    // Only what the player has bought can be replayed.
    const auto& user = *Cloud::Manager::Player->User;
    for (const auto& info : DataModel::NXDataTable::_DLCInfoList) {
        // This story has a purchase flag of its own; the others need the special mark and a set
        // flag at their _Idx.
        const bool bought = info.IsEqual(Constants::DLC_ITEM::eDLCType::IvrelAfter)
                                ? user.IsIvrelAfterBuy
                                : info._IsSpecial == "1" && Cloud::Save::Flags::IsSet(user.GetSpecial(), info._Idx);
        if (bought) AddChild(info);
    }
    ResizeScrollRect();
}

void BoardManager::AddChild(const DataModel::DLCInfoDataModel& info) {
    const auto card = Platform::Instantiate<Special::Component::SpecialItem>(info._PrefabsPath, scrollContent);
    // An entry whose prefab gives no card is left out of the row, and the rest still load.
    if (!card) return;
    card->InitItem(info, {});
    children.push_back(card->Self());
}

}  // namespace Nimbra::ExtraSpecialList

NIMBRA_COMPONENT(Nimbra::ExtraSpecialList::BoardManager)
