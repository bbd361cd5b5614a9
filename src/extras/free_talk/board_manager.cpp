/*
 * Runs the scene of one free talk: its voice, its transcript and the way back. Start takes the
 * talk's name from Extra, which must be set before the scene opens, and keeps its own copy for the
 * bundle names. Update holds the scroll bar at the top until the text has a height. Leaving
 * unloads both bundles, clears the shared name and picks the scene to return to, while OnDestroy
 * ends the voice.
 */
#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/locality.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/engine/image.h"
#include "platform/engine/resources.h"
#include "platform/engine/slider.h"

namespace Nimbra::FreeTalk {

namespace BUNDLE = Constants::ASSET_BUNDLE;
namespace LOCALE = Constants::LOCALE;
using AssetBundleSystem::AssetBundleManager;
using Control::Audio;
using Control::Extra;

/// Plays one free talk and shows its transcript. The loader has loaded both bundles.
class BoardManager : public Platform::Component {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetHeadphone();
    void PlayButtonClick(bool play);
    void BackBeforeScene();
    // Serves both as the name of the voice to play and as the end of its bundle's path, so a talk
    // "a" gives "freetalk_a" in both places.
    std::string VoiceName() const { return "freetalk_" + freeTalkScriptName; }
    // Built anew at each call from the current language, so the unloading has to happen under the
    // same language as the loading.
    static std::string TranscriptBundle() { return BUNDLE::TEXT_FREETALK + AssetBundleManager::GetLanguageSuffix(); }

    Platform::Image headphone{this, "headphone"};
    Platform::Slider psudoSlider{this, "psudoSlider"};
    Platform::Label freeTalkText{this, "freeTalkText"};
    Platform::Label loadingText{this, "loadingText"};
    Platform::Button pauseButton{this, "pauseButton"};
    Platform::Button playButton{this, "playButton"};
    std::string freeTalkScriptName;
    bool laidOut = false;
};

void BoardManager::Start() {
    // The platform's way back runs the same cleanup as any other exit through BackBeforeScene.
    Threading::MainThread::backToPreviousSceneAction = Guard([this] { BackBeforeScene(); });
    pauseButton.OnClick(Guard([this] { PlayButtonClick(false); }));
    playButton.OnClick(Guard([this] { PlayButtonClick(true); }));

    freeTalkScriptName = Extra::FreeTalkName;
    SetHeadphone();
    loadingText.SetActive(false);
    // The transcript's asset name is the talk's name with an "f" added. If it cannot be loaded,
    // the text stays empty and the voice plays all the same.
    freeTalkText.SetText(AssetBundleManager::LoadText(TranscriptBundle(), freeTalkScriptName + "f").value_or(""));
    Audio::StopBgm(false);
    Audio::PlayFreeTalk(VoiceName());
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::FREE_TALK);
}

/// The scene's picture is the Korean one; English, Spanish and Chinese have their own. Each shows at 0.7 of its size.
void BoardManager::SetHeadphone() {
    static constexpr std::pair<const char*, const char*> kPictures[]{
        {LOCALE::ENGLISH, "headPhoneEN"}, {LOCALE::SPANISH, "headPhoneSP"}, {LOCALE::TAIWAN, "headPhoneZH"}};
    const std::string locale = Localization::Locality::GetLanguage();
    for (const auto& [language, field] : kPictures) {
        // A language without an entry in the table keeps the sprite that the image already has.
        if (locale == language) headphone.SetSprite(Platform::Resources::LoadSprite(Field(field).AsText()));
    }
    if (const auto sprite = headphone.GetSprite()) {
        // The size is taken from the sprite after the choice above, since the pictures may differ
        // in size. One of 500 by 300 is shown at 350 by 210.
        headphone.SetSize({static_cast<float>(sprite.Width()) * 0.7f, static_cast<float>(sprite.Height()) * 0.7f});
    }
}

/// The scroll bar stands at the top until the transcript has been laid out.
void BoardManager::Update() {
    if (laidOut) return Rest();
    psudoSlider.SetValue(1);
    // The height is tested after the bar has been set, so the frame that first finds a laid out
    // text still puts the bar at the top. Later frames leave it to the player.
    laidOut = freeTalkText.Height() > 0;
}

/// A pause must not carry over to the next story's voices.
void BoardManager::OnDestroy() {
    if (Audio::IsVoicePaused()) Audio::PauseVoice(false);
    Audio::StopVoice();
}

void BoardManager::PlayButtonClick(bool play) {
    // The state of the voice decides what happens: a playing voice is paused, and one that is not
    // playing is resumed by the play button. Pressing pause while nothing plays returns early and
    // leaves the buttons as they are.
    const bool pauses = Audio::IsVoicePlaying();
    if (!pauses && !play) return;
    pauseButton.SetActive(!pauses);
    playButton.SetActive(pauses);
    Audio::PauseVoice(pauses);
}

void BoardManager::BackBeforeScene() {
    Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    // The bundle names come from the member and not from Extra::FreeTalkName, which is cleared
    // only afterwards.
    AssetBundleManager::Unload(TranscriptBundle());
    AssetBundleManager::Unload(BUNDLE::DIRECTORY::FREE_TALK + VoiceName());
    Extra::FreeTalkName.clear();
    // Tells the behind-story scene to show its free talk panel, from which this talk was opened.
    if (Extra::IsBeHindStory) Extra::IsBeHindStoryFreeTalkPanel = true;
    Control::Level::LoadScene(Extra::IsBeHindStory ? Constants::LEVELS::BEHIND_STORY : Constants::LEVELS::AFTER_ENDING,
                              true);
}

}  // namespace Nimbra::FreeTalk

NIMBRA_COMPONENT(Nimbra::FreeTalk::BoardManager)
