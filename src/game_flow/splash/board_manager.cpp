/*
 * Sets up the publisher and the texts, then hands the logos, the fade image and the voice clips to
 * the current publisher, whose routine runs the splash itself. The course of the splash is
 * therefore decided there, not here.
 */
#include "foundation/localization/translation.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "web_service/edition/publisher_base.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Splash {

/// The first scene: shows the edition's logos, which lead on to the title.
class BoardManager : public Platform::Component {
public:
    void Start() override;

private:
    Platform::Routine StartFlow();
    static void DoInitCSRequestContent();

    Platform::Object fadeImage{this, "fadeImage"};
    Platform::Object valdornLogo{this, "valdornLogo"};
    Platform::Object tellwickLogo{this, "tellwickLogo"};
    Platform::Label copylightText{this, "copylightText"};
};

void BoardManager::Start() {
    PublisherManager::InitPublisher();
    Localization::Translation::LoadLanguageTable();
    copylightText.SetText(Localization::Translation::GetFormat("splash.copyright", Platform::Clock::LocalNow().Year()));
    PublisherManager::Current().SplashFirstInit();
    StartRoutine(StartFlow());
    DoInitCSRequestContent();
}

Platform::Routine BoardManager::StartFlow() {
    // There is no co_await in this function, so it runs through at the call: the clips are loaded
    // before the publisher's routine is returned to StartRoutine.
    const std::string folder = "Sound/Splash";
    std::vector<Platform::AudioClip> splashVoice;
    for (const auto& name : Platform::Resources::List(folder)) {
        splashVoice.push_back(Platform::Resources::LoadClip(folder + "/" + name));
    }
    return PublisherManager::Current().SplashStartFlow(fadeImage, valdornLogo, tellwickLogo, std::move(splashVoice),
                                                       Self().AddComponent<Platform::AudioSource>());
}

void BoardManager::DoInitCSRequestContent() {
    // A missing description is passed on as empty text.
    PublisherManager::Current().csRequest.Load(Platform::Resources::LoadText(CSRequest::DescriptionPath).value_or(""));
}

}  // namespace Nimbra::Splash

NIMBRA_COMPONENT(Nimbra::Splash::BoardManager)
