#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/audio_source.h"
#include "web_service/client/web_request.h"
#include "web_service/edition/cs_request.h"
#include "web_service/edition/registration_and_login.h"

namespace Nimbra {

namespace Cloud::Client {
class DeveloperAuthenticationCredentials;
class Player;
}  // namespace Cloud::Client

namespace Login {
class LoginBase;
}

namespace Setting::Component {
class ChangeLanguagePopup;
class ManageAccountPopup;
}  // namespace Setting::Component

namespace WebService {
class WebBase;
}

/// A private upload to the object store.
struct PutObjectRequest {
    std::string BucketName;
    std::string Key;
    std::string Bytes;
};

/// Everything that differs between the editions. The answers here are the neutral ones.
class PublisherBase {
public:
    using Action = Platform::Action;
    using AccountPopup = Setting::Component::ManageAccountPopup;
    using Credentials = std::shared_ptr<Cloud::Client::DeveloperAuthenticationCredentials>;
    using Texts = std::vector<std::string>;
    using Toggles = std::vector<Platform::Toggle>;
    /// Gets the chosen locale, and the action to run when the change is done.
    using LanguageHandler = Platform::Callback<const std::string&, Action>;

    virtual ~PublisherBase() = default;

    virtual std::unique_ptr<WebService::WebBase> CreateWebClient() const = 0;
    /// Attaches the edition's variant of the login screen to the board's item.
    virtual Platform::Ref<Login::LoginBase> AttachLogin(const Platform::Object& board) const = 0;

    virtual bool IsTaiwan() const { return false; }

    // The settings screen.

    virtual void SetChangeLanguagePopupToggle(const Toggles& /*toggles*/, const Texts& /*locales*/) {}
    /// `changeLanguage` takes the action to run when the change is done.
    virtual void OnClickChangeLanguage(const Toggles& /*toggles*/, const Texts& /*locales*/,
                                       Platform::Callback<Action> /*changeLanguage*/, Action /*closePopup*/) {}
    virtual void SetLanguageChangedAction(Setting::Component::ChangeLanguagePopup& /*popup*/,
                                          LanguageHandler /*onLanguageChanged*/) {}
    virtual void SetActiveManageAccountPopup(bool /*isActive*/, const Platform::Object& /*globalPopup*/,
                                             const Platform::Object& /*tellwickPopup*/) {}
    virtual void SetAccountPopup(AccountPopup& /*popup*/) {}
    virtual void AccountPopupEnable(AccountPopup& /*popup*/) {}
    virtual void AccountPopupOnDestroy(AccountPopup& /*popup*/) {}
    virtual void AccountPopupSetViewData(AccountPopup& /*popup*/) {}
    virtual void AccountPopupFinishedRegistration(AccountPopup& /*popup*/) {}

    // The course of the game.

    virtual void SplashFirstInit() {}
    /// Ends by loading the title.
    virtual Platform::Routine SplashStartFlow(Platform::Object fadeImage, Platform::Object valdornLogo,
                                              Platform::Object tellwickLogo,
                                              std::vector<Platform::AudioClip> splashVoice,
                                              Platform::Ref<Platform::AudioSource> audioSource);
    virtual void GameOverEndLoadScene(const std::string& /*route*/, const std::string& /*goEndType*/) {}
    virtual std::shared_ptr<Cloud::Client::Player> GetPlayer(const std::string& /*userId*/,
                                                             const Credentials& /*credentials*/,
                                                             const Action& /*callback*/) {
        return nullptr;
    }
    virtual PutObjectRequest GetPostObjectRequest(const std::string& /*keyName*/, std::string /*bytes*/) const {
        return {};
    }
    virtual void TimeCheckSystemTryTimeZoneUpdateShowPopup(const std::string& /*message*/) {}

    // Reports.

    virtual void CrashReportInit() {}
    /// May change a post to the remote log just before it is sent.
    virtual void SetPostLog(std::string& /*userId*/, Network::Form& /*form*/) {}
    virtual void AnalyticsPostEvent(const std::string& /*eventName*/) {}

    // Links and resources.

    virtual void OnClickUpdateNoticeOpenURL() {}
    virtual void SetValdornShopLink(const Platform::Object& /*linkOffset*/) {}
    virtual void SetValdornShopLinkButton(const Platform::Button& /*button*/) {}
    virtual std::string GetHelpDeskLink() const { return {}; }
    virtual std::string GetRewardURL() const { return {}; }
    virtual std::string GetMainMenuNoticeURL() const { return {}; }
    virtual std::string GetDefaultGreetingPath() const { return {}; }
    virtual std::string GetAnotherStoryGreetingPath() const { return {}; }
    virtual std::string GetIvrelAfterGreetingPath() const { return {}; }

    // The fonts of the chat text.

    virtual std::string NANUM_MYEONGJO() const { return {}; }
    virtual std::string NANUM_BARUN_GOTHIC() const { return {}; }
    virtual std::string MISAENG() const { return {}; }
    virtual std::string HANNA() const { return {}; }
    virtual std::string SEOUL_NAMSAN() const { return {}; }

    // The layout of enciphered text. `pieces` is such a text split at ";".

    virtual std::string GetEncryptText(const std::string& /*iv*/, const std::string& /*encryptText*/) const {
        return {};
    }
    virtual std::string GetDecryptIV(const Texts& /*pieces*/) const { return {}; }
    virtual std::string GetDecryptCipherText(const Texts& /*pieces*/) const { return {}; }

    UI::Data::RegistrationAndLogin uiDataRegistrationAndLogin;
    CSRequest csRequest;
};

}  // namespace Nimbra
