/*
 * Declares the global edition's answers to the questions that PublisherBase leaves neutral.
 * Callers can work through the base type, so the overrides have to keep the base's signatures.
 * Short answers, such as font names and greeting paths, are given in place. For the account popup
 * the methods depend on each other: AccountPopupSetViewData hooks up the buttons and the
 * registration callback, and AccountPopupOnDestroy takes that callback back.
 */
#pragma once

#include "web_service/edition/publisher_base.h"

namespace Nimbra {

/// The global edition.
class PublisherGlobal : public PublisherBase {
public:
    std::unique_ptr<WebService::WebBase> CreateWebClient() const override;
    Platform::Ref<Login::LoginBase> AttachLogin(const Platform::Object& board) const override;

    // The settings screen (publisher_global_settings.cpp).

    void SetChangeLanguagePopupToggle(const Toggles& toggles, const Texts& locales) override;
    // Runs changeLanguage at once, except when the referring level is a text-message screen; then
    // the player is asked first, and agreeing leads to the main menu instead of closePopup.
    void OnClickChangeLanguage(const Toggles& toggles, const Texts& locales, Platform::Callback<Action> changeLanguage,
                               Action closePopup) override;
    void SetLanguageChangedAction(Setting::Component::ChangeLanguagePopup& popup,
                                  LanguageHandler onLanguageChanged) override;
    void SetActiveManageAccountPopup(bool isActive, const Platform::Object& globalPopup,
                                     const Platform::Object& tellwickPopup) override;
    void SetAccountPopup(AccountPopup& popup) override;
    void AccountPopupEnable(AccountPopup& popup) override;
    void AccountPopupOnDestroy(AccountPopup& popup) override;
    void AccountPopupSetViewData(AccountPopup& popup) override;
    // Runs once a guest has registered: it hides the form, switches the popup to its member parts
    // and goes to the login.
    void AccountPopupFinishedRegistration(AccountPopup& popup) override;
    // Static, so it can serve directly as the log-out button's action with no edition object
    // bound.
    static void AccountPopupLogout();

    Platform::Routine SplashStartFlow(Platform::Object fadeImage, Platform::Object valdornLogo,
                                      Platform::Object tellwickLogo, std::vector<Platform::AudioClip> splashVoice,
                                      Platform::Ref<Platform::AudioSource> audioSource) override;
    // The Ivrel route and bad endings go to the mode selection, the others to the donation scene.
    void GameOverEndLoadScene(const std::string& route, const std::string& goEndType) override;
    std::shared_ptr<Cloud::Client::Player> GetPlayer(const std::string& userId, const Credentials& credentials,
                                                     const Action& callback) override;
    PutObjectRequest GetPostObjectRequest(const std::string& keyName, std::string bytes) const override;
    void TimeCheckSystemTryTimeZoneUpdateShowPopup(const std::string& message) override;
    void CrashReportInit() override;

    void OnClickUpdateNoticeOpenURL() override;
    void SetValdornShopLink(const Platform::Object& linkOffset) override;
    void SetValdornShopLinkButton(const Platform::Button& button) override;
    std::string GetRewardURL() const override;
    std::string GetMainMenuNoticeURL() const override;
    std::string GetDefaultGreetingPath() const override { return "xml/Greetings/OriginalGreeting"; }
    std::string GetAnotherStoryGreetingPath() const override { return "xml/Greetings/AnotherStoryGreeting"; }
    std::string GetIvrelAfterGreetingPath() const override { return "xml/Greetings/IvrelAfterGreeting"; }

    std::string NANUM_MYEONGJO() const override { return "NanumMyeongjo SDF"; }
    std::string NANUM_BARUN_GOTHIC() const override { return "NanumBarunGothic SDF"; }
    std::string MISAENG() const override { return "SDMiSaeng SDF"; }
    std::string HANNA() const override { return "Hanna SDF"; }
    std::string SEOUL_NAMSAN() const override { return "SeoulNamsan SDF"; }

    /// The web client puts the IV in front itself.
    std::string GetEncryptText(const std::string& /*iv*/, const std::string& encryptText) const override {
        return encryptText;
    }
    // Reads index 0 of the pieces; GetDecryptCipherText reads index 1, so the split must keep
    // their order.
    std::string GetDecryptIV(const Texts& pieces) const override;
    std::string GetDecryptCipherText(const Texts& pieces) const override;
};

}  // namespace Nimbra
