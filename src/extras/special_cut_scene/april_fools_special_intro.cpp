/*
 * Plays the April Fools intro as one timed routine: an opening line, the logo, then the drifting
 * story text, and at the end the story itself starts. Start first sets the parts that depend on
 * the language and then queues the routine. The handle stays in flow, through which the base class
 * can stop the sequence.
 */
#include "extras/special_cut_scene/special_intro.h"
#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/special.h"
#include "interface/control/audio.h"
#include "progress/cloud/manager.h"

namespace Nimbra::SpecialCutScene::Component {

using Localization::Translation;
using Platform::Routine;
using Platform::Seconds;

/// An opening line, the logo, and a long text that drifts off into the sky. Its `Behaviour` gives the pictures
/// `engLogo` and `taiwanLogo`.
class AprilFoolsSpecialIntro : public SpecialIntro {
public:
    void Start() override;

private:
    void SetLogo(const std::string& locale);
    void SetText();
    Routine Flow();
    Routine IntroTextFadeInOut();
    Routine ShowLogo();
    Routine StoryMovement();

    Platform::Label IntroText{this, "IntroText"};
    Platform::Image LogoImage{this, "LogoImage"};
    Platform::Object fade{this, "fade"};
    Platform::Object Texts{this, "Texts"};
    Platform::Label EpisodeText{this, "EpisodeText"};
    Platform::Label StoryText{this, "StoryText"};
    /// How long the story moves before it fades.
    float DelayTime = 0;
};

void AprilFoolsSpecialIntro::Start() {
    // A player already on this route gets no intro; the skip button goes too, as there is nothing
    // to skip.
    if (Control::Special::IsAprilFoolsRoute(Cloud::Manager::GetCurrentRoute())) {
        skipButton.Hide();
        return PassOn();
    }
    const std::string locale = Localization::Locality::GetLanguage();
    Control::Audio::PlayBgm(Constants::AUDIO::BGM::APRILFOOLS::CHAT);
    SetLogo(locale);
    SetText();
    // The English text stays 20 seconds longer. With the 5 seconds before the wait, fading begins
    // after 80 seconds in English and 60 in other languages, well before the 200 seconds of
    // movement are over.
    DelayTime = locale == Constants::LOCALE::ENGLISH ? 75 : 55;
    flow = Flow();
    Threading::MainThread::EnqueueCoroutine(flow);
}

void AprilFoolsSpecialIntro::SetLogo(const std::string& locale) {
    // For Korean the image keeps the sprite it already has; of the others, only zh-TW has a logo
    // of its own.
    if (locale == Constants::LOCALE::KOREAN) return;
    LogoImage.SetSprite(Platform::Resources::LoadSprite(Field(locale == "zh-TW" ? "taiwanLogo" : "engLogo").AsText()));
}

void AprilFoolsSpecialIntro::SetText() {
    EpisodeText.SetText(Translation::Get("special.2017_aprilfools_cutscene_episode"));
    // The name is escaped so that markup characters in it appear as text and cannot change the
    // formatting of the story.
    StoryText.SetText(Translation::GetFormat("special.2017_aprilfools_cutscene_story",
                                             Platform::RichText::Escape(Cloud::Manager::GetPlayerName())));
}

Routine AprilFoolsSpecialIntro::Flow() {
    co_await IntroTextFadeInOut();
    // Started without waiting for it: the logo holds for 4 seconds before it fades, and the story
    // sets in after 3, so the two overlap.
    StartRoutine(ShowLogo());
    co_await Seconds(3);
    co_await StoryMovement();
    StartSpecial();
}

Routine AprilFoolsSpecialIntro::IntroTextFadeInOut() {
    constexpr float kPause = 0.03f;
    co_await Seconds(1);
    co_await Fade(IntroText, 0, 1, kPause);
    co_await Seconds(2);
    co_await Fade(IntroText, 1, 0, kPause);
    co_await Seconds(1.5f);
}

Routine AprilFoolsSpecialIntro::ShowLogo() {
    LogoImage.Show();
    Platform::Tween::Scale(LogoImage, 0, 6);
    co_await Seconds(4);
    co_await Fade(LogoImage, 1, 0, 0.05f);
    LogoImage.Hide();
}

Routine AprilFoolsSpecialIntro::StoryMovement() {
    constexpr float kWholeWaySeconds = 200;
    Texts.Show();
    // Not awaited, so the text keeps moving during the waits and the fade below.
    Platform::Tween::Number(Texts, 0, 1, kWholeWaySeconds,
                            [texts = Texts](float share) { texts.Set("distance", share); });
    co_await Seconds(5);
    fade.Show();
    co_await Seconds(DelayTime);
    co_await Fade(Texts, 1, 0, 0.05f);
    co_await Seconds(1);
}

}  // namespace Nimbra::SpecialCutScene::Component

NIMBRA_COMPONENT(Nimbra::SpecialCutScene::Component::AprilFoolsSpecialIntro)
