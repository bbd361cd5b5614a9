/*
 * Plays the Christmas intro: the background fades in, three texts come and go, the background
 * fades out, and after a second of loading the story starts. Start keeps the running routine in
 * flow so that the base class can stop it.
 */
#include "extras/special_cut_scene/special_intro.h"
#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"
#include "interface/control/audio.h"
#include "platform/engine/particles.h"

namespace Nimbra::SpecialCutScene::Component {

/// Three texts that come and go in the snow.
class ChristmasSpecialIntro : public SpecialIntro {
public:
    void Start() override;

private:
    Platform::Routine Flow();
    static Platform::Routine FadeAndHold(Platform::Object target, float from, float to, float pause);

    Platform::Image backgroundImage{this, "backgroundImage"};
    Platform::Label substanceText{this, "substanceText"};
    Platform::Particles particle{this, "particle"};
};

void ChristmasSpecialIntro::Start() {
    // Checked before the music and the snow begin, so a player already in the story goes on
    // without either.
    if (Control::Special::CheckSpecialRoute()) return PassOn();
    Control::Audio::PlayBgm(Constants::AUDIO::BGM::CAROL);
    particle.Show();
    flow = StartRoutine(Flow());
}

Platform::Routine ChristmasSpecialIntro::Flow() {
    // Fade moves by 0.05 a step, so the background needs about 15 steps of 0.2 seconds, or 3
    // seconds, and a text about 20 steps of 0.05, or 1 second.
    constexpr float kBackgroundAlpha = 0.75f, kBackgroundPause = 0.2f, kTextPause = 0.05f;
    constexpr int kTexts = 3;

    particle.Play();
    co_await FadeAndHold(backgroundImage, 0, kBackgroundAlpha, kBackgroundPause);
    for (int number = 1; number <= kTexts; ++number) {
        // The keys count from 1, so the loop reads text1 to text3.
        substanceText.SetText(Localization::Translation::Get("special.2016_christmas_text" + std::to_string(number)));
        co_await FadeAndHold(substanceText, 0, 1, kTextPause);
        co_await FadeAndHold(substanceText, 1, 0, kTextPause);
    }
    co_await FadeAndHold(backgroundImage, kBackgroundAlpha, 0, kBackgroundPause);

    particle.Stop();
    particle.Hide();
    // Hidden already here, and not just in StartSpecial, so that the player cannot skip during the
    // second of loading.
    skipButton.Hide();
    Control::LoadingSteps::ShowLoading();
    co_await Platform::Seconds(1);
    StartSpecial();
}

Platform::Routine ChristmasSpecialIntro::FadeAndHold(Platform::Object target, float from, float to, float pause) {
    co_await Fade(target, from, to, pause);
    co_await Platform::Seconds(1);
}

}  // namespace Nimbra::SpecialCutScene::Component

NIMBRA_COMPONENT(Nimbra::SpecialCutScene::Component::ChristmasSpecialIntro)
