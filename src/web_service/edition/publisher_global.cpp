/*
 * Carries out the global edition's answers for the splash, the end of a game, uploads, links and
 * the pieces of enciphered text. The methods hand over to the level loader, the interface or the
 * shared Edition steps and keep no state of their own. What they depend on lies outside: the
 * current language picks the shop, Settings supplies links, and ServerInformation names the upload
 * bucket.
 */
#include "web_service/edition/publisher_global.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/locality.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "platform/desktop.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/client/server_information.h"
#include "web_service/client/web_global.h"
#include "web_service/edition/shared_steps.h"
#include "web_service/login/login_global.h"

namespace Nimbra {

using Control::Level;
using Platform::Object;
using Platform::Seconds;
using Platform::Settings;
using Platform::Tween;

namespace {

std::string ShopAddress() {
    namespace STORE = Constants::HELP::STORE;
    const std::string language = Localization::Locality::GetLanguage();
    // Korean and Spanish have addresses of their own; every other language goes to the English
    // one.
    if (language == Constants::LOCALE::KOREAN) return STORE::KOREAN::MARKET();
    return language == Constants::LOCALE::SPANISH ? STORE::SPANISH::MARKET() : STORE::ENGLISH::MARKET();
}

}  // namespace

std::unique_ptr<WebService::WebBase> PublisherGlobal::CreateWebClient() const {
    return std::make_unique<WebService::WebGlobal>();
}

Platform::Ref<Login::LoginBase> PublisherGlobal::AttachLogin(const Object& board) const {
    return board.AddComponent<Login::LoginGlobal>();
}

// The waits add up to 0.5 + 1.1 + 2 + 1.1 = 4.7 seconds before the title loads. No input is read
// in between, so a touch does not shorten them.
Platform::Routine PublisherGlobal::SplashStartFlow(Object fadeImage, Object valdornLogo, Object tellwickLogo,
                                                   std::vector<Platform::AudioClip> splashVoice,
                                                   Platform::Ref<Platform::AudioSource> audioSource) {
    tellwickLogo.Hide();
    valdornLogo.Show();
    Control::GamePlay::UseAssetBundle = false;
    co_await Seconds(0.5f);

    Tween::Fade(fadeImage, 0, 1);
    co_await Seconds(1.1f);

    Edition::PlaySplashVoice(splashVoice, audioSource);
    co_await Seconds(2);

    Tween::Fade(fadeImage, 1, 1);
    co_await Seconds(1.1f);
    Level::LoadScene(Constants::LEVELS::TITLE, true);
}

void PublisherGlobal::GameOverEndLoadScene(const std::string& route, const std::string& goEndType) {
    // Either condition is enough: an end type such as "bad_1" on another route also skips the
    // donation scene, and the Ivrel route skips it whatever its end type.
    if (route == Constants::ROUTES::IVREL || Platform::Text::Contains(goEndType, "bad")) {
        Level::LoadModeSelect();
    } else {
        Level::LoadScene(Constants::LEVELS::ZKV_DONATION, false);
    }
}

std::shared_ptr<Cloud::Client::Player> PublisherGlobal::GetPlayer(const std::string& userId,
                                                                  const Credentials& credentials,
                                                                  const Action& callback) {
    return std::make_shared<Cloud::Client::Player>(userId, credentials, callback);
}

PutObjectRequest PublisherGlobal::GetPostObjectRequest(const std::string& keyName, std::string bytes) const {
    // The bucket name is read through ServerInformation, so that has to be set before an upload;
    // bytes is taken by value and moved to spare a copy.
    return {Control::GamePlay::ServerInformation->S3BucketName, keyName, std::move(bytes)};
}

void PublisherGlobal::TimeCheckSystemTryTimeZoneUpdateShowPopup(const std::string& message) {
    Control::UserInterface::ShowPopupOK(message);
}

void PublisherGlobal::CrashReportInit() { Edition::StartCrashReporter(Settings::Current().Global); }

void PublisherGlobal::OnClickUpdateNoticeOpenURL() {
    Platform::Desktop::OpenUrl(Settings::Current().Link("store_page", "https://nimbra.example/download"));
}

void PublisherGlobal::SetValdornShopLink(const Object& linkOffset) { linkOffset.Show(); }

void PublisherGlobal::SetValdornShopLinkButton(const Platform::Button& button) {
    // ShopAddress runs at the click, not here, so the shop follows a language change made after
    // the button was bound.
    button.OnClick([] { Platform::Desktop::OpenUrl(ShopAddress()); });
}

std::string PublisherGlobal::GetRewardURL() const {
    return Settings::Current().Link("news_feed", "https://nimbra.example/news");
}

std::string PublisherGlobal::GetMainMenuNoticeURL() const { return Constants::EXTERNAL_LINKS::TWITTER::MAIN(); }

std::string PublisherGlobal::GetDecryptIV(const Texts& pieces) const { return Edition::DecodePiece(pieces, 0); }

// A text "A;B" arrives as two pieces: A at index 0 is decoded as the IV, B at index 1 as the
// ciphertext.
std::string PublisherGlobal::GetDecryptCipherText(const Texts& pieces) const { return Edition::DecodePiece(pieces, 1); }

}  // namespace Nimbra
