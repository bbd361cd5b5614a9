/*
 * Sets up the screen of the downloadable episode: music, title, item panel, help popup and the
 * ways back. The back button and the back key share LoadPreviousScene, which drops the large
 * images and the extra mode before it loads the next scene.
 */
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "extras/daltorvane_dlc/panel.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/resource_manager.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"

namespace Nimbra::DaltorvaneDlc {

using Control::Extra;

class DaltorvaneDlcHelpPopup : public Platform::Component {
public:
    void Start() override {
        // The popup removes itself; the board keeps no reference to it.
        close.SetAction(Guard([this] { Destroy(); }));
    }

private:
    Platform::Button close{this, "close"};
};

/// The screen of the downloadable episode.
class DaltorvaneDlcBoardManager : public Platform::Component {
public:
    void Start() override;

private:
    // Static, so the button and the back key can hold it as a plain function without this object.
    static void LoadPreviousScene();
    void OnClickHelp();

    Platform::Link<DaltorvaneDlcPanel> panelComp{this, "panelComp"};
    Platform::Button btnBack{this, "backButton"};
    Platform::Button btnHelp{this, "helpButton"};
    Platform::Object _popupParent{this, "Elements"};
};

void DaltorvaneDlcBoardManager::Start() {
    // After an episode that was left early, the main story's hearts would go on counting for this one.
    Extra::IsDaltorvaneDLCPlaying = false;
    Control::Audio::PlayMainBgm();
    btnBack.SetAction(LoadPreviousScene);
    // This is a global hook, so every visit to the screen sets it anew.
    Threading::MainThread::backToPreviousSceneAction = LoadPreviousScene;
    panelComp->Init();
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::DALTORVANE_DLC);
    btnHelp.SetAction(Guard([this] { OnClickHelp(); }));
}

void DaltorvaneDlcBoardManager::LoadPreviousScene() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    AssetBundleSystem::AssetBundleManager::Unload(AssetBundleSystem::BundleType::BIG_IMAGE);
    Extra::BeforeDLCType = Constants::DLC_ITEM::eDLCType::DaltorvaneDLC;
    Extra::SetOffExtraMode();
    // The screen has two entrances, and the flag tells which scene to return to.
    Control::Level::LoadScene(Control::GamePlay::InAfterAnding ? Constants::LEVELS::AFTER_ENDING
                                                               : Constants::LEVELS::SPECIAL);
}

void DaltorvaneDlcBoardManager::OnClickHelp() {
    // The popup becomes a child of the "Elements" object.
    ResourceManager::LoadFromResourcesFolder("Prefabs/DaltorvaneDlc/DaltorvaneDlcHelpPopup", _popupParent);
}

}  // namespace Nimbra::DaltorvaneDlc

NIMBRA_COMPONENT(Nimbra::DaltorvaneDlc::DaltorvaneDlcHelpPopup)
NIMBRA_COMPONENT(Nimbra::DaltorvaneDlc::DaltorvaneDlcBoardManager)
