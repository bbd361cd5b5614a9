/*
 * Answers the publisher hooks of PublisherBase for one regional edition, so that code working
 * through the base type gets this edition's login, popups, splash flow, storage requests, links
 * and fonts. Hooks with a fixed answer are written inline, as constants or one-line actions. Text
 * encryption spans three hooks: one joins the IV and the enciphered text into a single string, and
 * the other two each take the pieces of such a string and give back one part.
 */
#pragma once

#include "web_service/edition/publisher_base.h"

namespace Nimbra {

/// The regional edition: in Traditional Chinese alone, with the publisher's logo, accounts and links.
class PublisherTellwick : public PublisherBase {
public:
    std::unique_ptr<WebService::WebBase> CreateWebClient() const override;
    Platform::Ref<Login::LoginBase> AttachLogin(const Platform::Object& board) const override;
    bool IsTaiwan() const override { return true; }

    void SetChangeLanguagePopupToggle(const Toggles& toggles, const Texts& locales) override;
    void OnClickChangeLanguage(const Toggles& toggles, const Texts& locales, Platform::Callback<Action> changeLanguage,
                               Action closePopup) override;
    void SetActiveManageAccountPopup(bool isActive, const Platform::Object& globalPopup,
                                     const Platform::Object& tellwickPopup) override;
    void AccountPopupSetViewData(AccountPopup& popup) override;

    void SplashFirstInit() override;
    Platform::Routine SplashStartFlow(Platform::Object fadeImage, Platform::Object valdornLogo,
                                      Platform::Object tellwickLogo, std::vector<Platform::AudioClip> splashVoice,
                                      Platform::Ref<Platform::AudioSource> audioSource) override;
    void GameOverEndLoadScene(const std::string& route, const std::string& goEndType) override;
    std::shared_ptr<Cloud::Client::Player> GetPlayer(const std::string& userId, const Credentials& credentials,
                                                     const Action& callback) override;
    PutObjectRequest GetPostObjectRequest(const std::string& keyName, std::string bytes) const override;
    void TimeCheckSystemTryTimeZoneUpdateShowPopup(const std::string& message) override;

    void CrashReportInit() override;
    void SetPostLog(std::string& userId, Network::Form& form) override;
    void AnalyticsPostEvent(const std::string& eventName) override;

    void OnClickUpdateNoticeOpenURL() override;
    // Hides the whole object instead of giving it an address, so this edition shows nothing to
    // click there.
    void SetValdornShopLink(const Platform::Object& linkOffset) override { linkOffset.Hide(); }
    std::string GetHelpDeskLink() const override;
    std::string GetRewardURL() const override;
    std::string GetMainMenuNoticeURL() const override;
    // This path and the two below end in "_zh", so each greeting comes from the Chinese text
    // whatever language is set.
    std::string GetDefaultGreetingPath() const override { return "xml/Greetings/OriginalGreeting_zh"; }
    std::string GetAnotherStoryGreetingPath() const override { return "xml/Greetings/AnotherStoryGreeting_zh"; }
    std::string GetIvrelAfterGreetingPath() const override { return "xml/Greetings/IvrelAfterGreeting_zh"; }

    std::string NANUM_MYEONGJO() const override { return "NanumMyeongjo SDF"; }
    // Goes through the method above, so both names give one font asset, and a change there changes
    // both.
    std::string NANUM_BARUN_GOTHIC() const override { return NANUM_MYEONGJO(); }
    std::string MISAENG() const override { return "NanumBarunpenR SDF"; }
    std::string HANNA() const override { return "Hanna SDF"; }
    std::string SEOUL_NAMSAN() const override { return "SeoulNamsan SDF"; }

    // The IV travels in front of the text because decryption needs the same one: "abc" and "def"
    // become "abc;def". Neither part is escaped, so neither may contain a semicolon; Base64 text
    // has none.
    std::string GetEncryptText(const std::string& iv, const std::string& encryptText) const override {
        return iv + ";" + encryptText;
    }
    std::string GetDecryptIV(const Texts& pieces) const override;
    std::string GetDecryptCipherText(const Texts& pieces) const override;
};

}  // namespace Nimbra
