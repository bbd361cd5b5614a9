#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"

namespace Nimbra::FreeTalk {

namespace BUNDLE = Constants::ASSET_BUNDLE;
using AssetBundleSystem::AssetBundleManager;
using Control::Audio;
using Control::Extra;

/// Plays one free talk and shows its transcript. The loader has loaded both bundles.
class BoardManager : public Platform::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayButtonClick(bool play);
    void BackBeforeScene();
    std::string VoiceName() const { return "freetalk_" + freeTalkScriptName; }
    static std::string TranscriptBundle() { return BUNDLE::TEXT_FREETALK + AssetBundleManager::GetLanguageSuffix(); }

    Platform::Label freeTalkText{this, "freeTalkText"};
    Platform::Label loadingText{this, "loadingText"};
    Platform::Button pauseButton{this, "pauseButton"};
    Platform::Button playButton{this, "playButton"};
    std::string freeTalkScriptName;
};

void BoardManager::Start() {
    Threading::MainThread::backToPreviousSceneAction = Guard([this] { BackBeforeScene(); });
    pauseButton.OnClick(Guard([this] { PlayButtonClick(false); }));
    playButton.OnClick(Guard([this] { PlayButtonClick(true); }));

    freeTalkScriptName = Extra::FreeTalkName;
    loadingText.SetActive(false);
    freeTalkText.SetText(AssetBundleManager::LoadText(TranscriptBundle(), freeTalkScriptName + "f").value_or(""));
    Audio::StopBgm(false);
    Audio::PlayFreeTalk(VoiceName());
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::FREE_TALK);
}

/// A pause must not carry over to the next story's voices.
void BoardManager::OnDestroy() {
    if (Audio::IsVoicePaused()) Audio::PauseVoice(false);
    Audio::StopVoice();
}

void BoardManager::PlayButtonClick(bool play) {
    const bool pauses = Audio::IsVoicePlaying();
    if (!pauses && !play) return;
    pauseButton.SetActive(!pauses);
    playButton.SetActive(pauses);
    Audio::PauseVoice(pauses);
}

void BoardManager::BackBeforeScene() {
    Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    AssetBundleManager::Unload(TranscriptBundle());
    AssetBundleManager::Unload(BUNDLE::DIRECTORY::FREE_TALK + VoiceName());
    Extra::FreeTalkName.clear();
    if (Extra::IsBeHindStory) Extra::IsBeHindStoryFreeTalkPanel = true;
    Control::Level::LoadScene(Extra::IsBeHindStory ? Constants::LEVELS::BEHIND_STORY : Constants::LEVELS::AFTER_ENDING,
                              true);
}

}  // namespace Nimbra::FreeTalk

NIMBRA_COMPONENT(Nimbra::FreeTalk::BoardManager)
