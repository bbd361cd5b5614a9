/*
 * Runs the screen that holds the episode list and the free talks, one of them active at a time.
 * The choice lives in Extra::IsBeHindStoryFreeTalkPanel, which outlasts the scene: SetPanelActive
 * writes it and Start reads it, so a player coming back from a talk lands on the talks again.
 * Leaving the screen clears it together with the other mode flags.
 */
#include "extras/behind_story/board_manager.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "extras/behind_story/behind_panel.h"
#include "extras/panel_fade.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/npc_profile.h"
#include "game_flow/control/valentine_special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"

namespace Nimbra::BeHindStory {

using Cloud::Manager;
using Control::Extra;
using Control::UserInterface;

void BoardManager::Awake() {
    Control::Audio::PlayMainBgm();
    Control::GamePlay::InTestingMode = false;
    Extra::ExtraMode = true;
    Extra::AfterEndingMode = false;
    Extra::IsBeHindStory = true;
}

void BoardManager::Start() {
    SetPanelActive(Extra::IsBeHindStoryFreeTalkPanel ? PANEL::FREE_TALK : PANEL::EPISODE_LIST);
    backButton.OnClick(Guard([this] { LoadPreviouseScene(); }));
    ListenForBackKey();
    Control::NPCProfile::UpdateInfo(true);
    Control::ValentineSpecial::SetValentine(false);
    ShowFreetalkOpenNotice();
}

void BoardManager::StartChangePanel(PANEL panel) {
    // Ends a fade that is still running, so that two fades do not work on the same image and
    // switch panels against each other.
    StopAllRoutines();
    StartRoutine(FadeThroughBlack(fadeImage, Guard([this, panel] { SetPanelActive(panel); })));
}

void BoardManager::SetPanelActive(PANEL panel) {
    const bool talks = panel == PANEL::FREE_TALK;
    // Or an episode played after a free talk would come back to the talks.
    Extra::IsBeHindStoryFreeTalkPanel = talks;
    // The episode list shows the background enlarged by half, the talks at its plain size.
    backgroundPicture.SetScale(talks ? 1 : 1.5f);
    episodePanel.SetActive(!talks);
    freeTalkPanel.SetActive(talks);
    UserInterface::SetTitleBannerText(talks ? Constants::TITLE_BANNER::FREE_TALK
                                            : Constants::TITLE_BANNER::BEHIND_STORY);
}

void BoardManager::ShowFreetalkOpenNotice() {
    using Platform::StoredSettings;
    // The user id in the key makes the notice appear per account, not per device.
    const std::string key = "ShowFreetalkOpenNotice_" + Manager::GetUserId();
    if (StoredSettings::GetInt(key) != 0 || !Manager::Player->User->IsAllOpenedFromBehindStory(kOwner)) return;
    episodePanel.GetComponent<BehindPanel>()->SetCenterFreeTalkItem();
    // The mark is stored from the popup's callback and not when the popup opens, so a notice that
    // was never confirmed comes up again.
    UserInterface::ShowPopupOK(Localization::Translation::Get("popup.notice.nerith.behind.freetalk.open"),
                               [key] { StoredSettings::SetInt(key, 1); });
}

void BoardManager::ListenForBackKey() {
    Threading::MainThread::backToPreviousSceneAction = Guard([this] { LoadPreviouseScene(); });
}

void BoardManager::LoadPreviouseScene() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    // Going back takes two steps from the talks: first to the episode list, then out of the scene.
    if (freeTalkPanel.IsActiveSelf()) {
        // The back key is taken once it has fired; the episode list must still lead out of the scene.
        ListenForBackKey();
        return StartChangePanel(PANEL::EPISODE_LIST);
    }
    AssetBundleSystem::AssetBundleManager::Unload(AssetBundleSystem::BundleType::BIG_IMAGE);
    Extra::BeforeDLCType = Constants::DLC_ITEM::eDLCType::NerithBehind;
    Extra::IsBeHindStory = false;
    // Left set, it would make the next visit start on the free talks.
    Extra::IsBeHindStoryFreeTalkPanel = false;
    Extra::SetOffExtraMode();
    Control::Level::LoadScene(Constants::LEVELS::SPECIAL, true);
}

}  // namespace Nimbra::BeHindStory

NIMBRA_COMPONENT(Nimbra::BeHindStory::BoardManager)
