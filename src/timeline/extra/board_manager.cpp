/*
 * Runs the replay menu and marks the bounds of replay mode. Awake switches the mode on, clears the
 * earlier choices and ties four buttons to their scenes; BackButton switches it off and returns to
 * the mode selection. This state is static, so it lives on while the scenes opened from here
 * replace the menu.
 */
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/npc_profile.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"

namespace Nimbra::Extra {
namespace {

namespace SFX = Constants::AUDIO::SFX;
using Control::Audio;
using Control::GamePlay;
using Control::Level;
using ReplayState = Control::Extra;

// Drops what replay mode held, including the big-image bundle, before the mode selection is
// loaded.
void BackButton() {
    Audio::StartSfx(SFX::DIGI_COWBELL);
    ReplayState::ExtraSelectScene.clear();
    ReplayState::SetOffExtraMode();
    GamePlay::InTestingMode = false;
    AssetBundleSystem::AssetBundleManager::Unload(AssetBundleSystem::BundleType::BIG_IMAGE);
    Level::LoadModeSelect();
}

void LoadPhotoAlbum() {
    Audio::StartSfx(SFX::MUSIC_GLASS_SELECT);
    Level::LoadPhotoAlbumScene(true);
}

void LoadGuestList() {
    Audio::StartSfx(SFX::MUSIC_GLASS_SELECT);
    Level::LoadScene("GuestList", true);
}

void LoadChatHistory() {
    Audio::StartSfx(SFX::MUSIC_GLASS_SELECT);
    // Both histories store their kind before the scene change, so that the choice is already in
    // place when the next scene starts. The album and the guest list leave it untouched.
    ReplayState::ExtraSelectScene = Constants::EXTRA::CHAT_HISTORY;
    Level::LoadScene("ChatHistory", true);
}

void LoadCallHistory() {
    Audio::StartSfx(SFX::MUSIC_GLASS_SELECT);
    ReplayState::ExtraSelectScene = Constants::EXTRA::CALL_HISTORY;
    Level::LoadScene("ExtraCallHistory", true);
}

}  // namespace

/// The replay menu. Replay mode lasts from its opening to its back button.
class BoardManager : public Platform::Component {
public:
    void Awake() override;

private:
    Platform::Button albumButton{this, "albumButton"};
    Platform::Button guestButton{this, "guestButton"};
    Platform::Button chatHistoryButton{this, "chatHistoryButton"};
    Platform::Button callHistoryButton{this, "callHistoryButton"};
};

// This also runs on the way back from a replay scene, so a route picked earlier is cleared and
// testing mode is off again.
void BoardManager::Awake() {
    Threading::MainThread::backToPreviousSceneAction = BackButton;
    GamePlay::InTestingMode = false;
    ReplayState::ExtraPhoneSelect = false;
    ReplayState::SelectRoute.clear();
    ReplayState::ExtraMode = true;
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::EXTRA);
    Control::NPCProfile::UpdateInfo(true);
    Audio::PlayMainBgm();

    albumButton.SetAction(LoadPhotoAlbum);
    guestButton.SetAction(LoadGuestList);
    chatHistoryButton.SetAction(LoadChatHistory);
    callHistoryButton.SetAction(LoadCallHistory);
}

}  // namespace Nimbra::Extra

NIMBRA_COMPONENT(Nimbra::Extra::BoardManager)
