/*
 * Runs the screen of special-content cards and switches it to the Valentine view and back. Awake
 * picks the view, then Start makes a card for each table row and scrolls to the type remembered in
 * BeforeDLCType. Both views live in the same scene and are only shown or hidden, so going back
 * from the Valentine view returns to the list, and going back from the list leaves the scene.
 */
#include "extras/special/board_manager.h"

#include "extras/special/component/special_item.h"
#include "foundation/config/constants.h"
#include "foundation/config/ui_util.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"

namespace Nimbra::Special {

using Constants::DLC_ITEM::eDLCType;
using Control::Extra;
using Control::UserInterface;
using Control::ValentineSpecial;

void BoardManager::Awake() {
    // A Valentine day plays as an after ending; a special story that is entered next must not.
    Extra::ExtraMode = false;
    Extra::AfterEndingMode = false;
    // IsValentine is static and outlives the board, so a scene entered with it set opens on the
    // Valentine view.
    ShowView(ValentineSpecial::IsValentine);
}

void BoardManager::Start() {
    backButton.SetAction(Guard([this] { BackToPreviousScene(); }));
    UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::DLC);
    for (const auto& info : DataModel::NXDataTable::_DLCInfoList) AddChild(info);
    // Comes after the loop, because it searches the cards made there.
    CenterOnItem(Extra::BeforeDLCType);
    Control::Audio::PlayMainBgm();
}

void BoardManager::AddChild(const DataModel::DLCInfoDataModel& info) {
    const auto card = Platform::Instantiate<Special::Component::SpecialItem>(info._PrefabsPath, specialListPanel);
    // A prefab that cannot be made is skipped, so _childList holds no empty references.
    if (!card) return;
    card->InitItem(info, this);
    _childList.push_back(card);
}

void BoardManager::CenterOnItem(eDLCType type) {
    const auto card = std::ranges::find_if(_childList, [type](const auto& each) { return each->GetDlcType() == type; });
    // A type without a card leaves the scroll position alone.
    if (card != _childList.end()) Constants::UIUtil::CenterOnItem((*card)->Self(), specialListPanel, scrollContent);
}

void BoardManager::ShowView(bool valentine) {
    _DLCListViewer.SetActive(!valentine);
    _valentineViewer.SetActive(valentine);
    // Gives the shared back action the same handler as the on-screen button.
    Threading::MainThread::backToPreviousSceneAction = Guard([this] { BackToPreviousScene(); });
}

void BoardManager::ShowValentineView() {
    ValentineSpecial::SetValentine(true);
    UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::VALENTINE);
    ShowView(true);
}

void BoardManager::BackToPreviousScene() {
    if (!_valentineViewer.IsActiveSelf()) {
        Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
        return Control::Level::LoadModeSelect();
    }
    ValentineSpecial::SetValentine(false);
    UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::DLC);
    ShowView(false);
    CenterOnItem(eDLCType::Valentine);
    // The cards were only hidden meanwhile, so their front buttons are set up again.
    for (const auto& card : _childList) card->InitFrontButton();
}

}  // namespace Nimbra::Special

NIMBRA_COMPONENT(Nimbra::Special::BoardManager)
