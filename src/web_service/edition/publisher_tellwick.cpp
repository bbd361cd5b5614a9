/*
 * Carries out the regional edition: a single language, sign-out through the Tellwick SDK,
 * analytics events, and links from the regional settings. The splash runs as nested coroutines,
 * SplashStartFlow awaiting ShowLogo twice and ShowLogo awaiting CustomWaitForSeconds, so a touch
 * shortens one wait and not the whole splash. SignOut and OpenStorePage are shared actions, handed
 * to buttons and dialogs as callbacks.
 */
#include "web_service/edition/publisher_tellwick.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "home/setting/manage_account_popup.h"
#include "home/setting/with_sound.h"
#include "interface/control/user_interface.h"
#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/engine/input.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/client/server_information.h"
#include "web_service/client/web_tellwick.h"
#include "web_service/edition/shared_steps.h"
#include "web_service/edition/tellwick_analytics.h"
#include "web_service/login/login_tellwick.h"
#include "web_service/native/rate_dialog.h"
#include "web_service/sdk/tellwick_sdk.h"

namespace Nimbra {

using Analytics::TellwickAnalytics;
using Cloud::Manager;
using Cloud::Client::Player;
using Localization::Translation;
using Platform::Object;
using Platform::Routine;
using Platform::Seconds;
using Platform::Settings;
using Platform::Tween;
namespace Text = Platform::Text;

namespace {

/// A wait that a touch cuts short. The touch that ended the wait before it does not count.
Routine CustomWaitForSeconds(float second) {
    // The sum is compared before the next frame is added: with frames of 0.5 and a limit of 1.1 it
    // waits three frames, at sums 0, 0.5 and 1.0. Even a limit of 0 waits one frame.
    for (float sumTime = 0; sumTime <= second; sumTime += Platform::Frame::DeltaTime()) {
        co_await Platform::NextFrame();
        if (Platform::Input::PointerPressed()) co_return;
    }
}

// Untouched, one logo takes about 0.5 + 1.1 + 2 + 1.1 = 4.7 seconds. Two touches can cut the
// middle waits and leave about 1.6, as the first and last waits ignore touches.
Routine ShowLogo(Object fadeImage, Object logo, Object otherLogo, Platform::Action whenClear) {
    logo.Show();
    otherLogo.Hide();
    co_await Seconds(0.5f);

    const Tween fadeIn = Tween::Fade(fadeImage, 0, 1);
    co_await CustomWaitForSeconds(1.1f);
    // Runs after a shortened wait too, so a touch does not drop the action.
    whenClear();
    co_await CustomWaitForSeconds(2);

    // Touches can end the waits before the fade-in is done; killing it keeps two tweens from
    // driving the same image.
    fadeIn.Kill();
    Tween::Fade(fadeImage, 1, 1);
    co_await Seconds(1.1f);
}

void SignOut() { SDK::Tellwick::TellwickSDK::I().Logout(); }

void OpenStorePage() {
    Platform::Desktop::OpenUrl(Settings::Current().Link("regional_store_page", "https://tellwick.example/nimbra"));
}

}  // namespace

std::unique_ptr<WebService::WebBase> PublisherTellwick::CreateWebClient() const {
    return std::make_unique<WebService::WebTellwick>();
}

Platform::Ref<Login::LoginBase> PublisherTellwick::AttachLogin(const Object& board) const {
    return board.AddComponent<Login::LoginTellwick>();
}

void PublisherTellwick::SetChangeLanguagePopupToggle(const Toggles& toggles, const Texts& locales) {
    for (size_t index = 0; index < std::min(toggles.size(), locales.size()); ++index) {
        // The Taiwan locale is the only one offered; the others are switched off and their parents
        // hidden.
        const bool offered = locales[index] == Constants::LOCALE::TAIWAN;
        toggles[index].SetOn(offered);
        toggles[index].Parent().SetActive(offered);
    }
}

void PublisherTellwick::OnClickChangeLanguage(const Toggles&, const Texts&, Platform::Callback<Action>,
                                              Action closePopup) {
    // No other language is on offer, so the change action goes unused and the popup just closes.
    closePopup();
}

void PublisherTellwick::SetActiveManageAccountPopup(bool isActive, const Object& globalPopup,
                                                    const Object& tellwickPopup) {
    globalPopup.Hide();
    tellwickPopup.SetActive(isActive);
}

void PublisherTellwick::AccountPopupSetViewData(AccountPopup& popup) {
    Edition::ResetAccountPopup(popup);
    if (!Manager::IsLoggedIn() || !Manager::Player) return;

    const bool guest = Manager::Player->IsGuestPlayer();
    popup.uniqueIdPanel.SetActive(guest);
    popup.emailPanel.SetActive(!guest);
    if (guest) {
        popup.uniqueIdText.SetText(Manager::Player->GetUserUniqueId());
    } else {
        // The email label shows the manager's user id here, where the global edition shows the
        // player's Email.
        popup.emailText.SetText(Platform::RichText::Escape(Manager::GetUserId()));
    }
    popup.logOutButton.SetAction(WithSound(Constants::AUDIO::SFX::DIGI_OFF, SignOut));
}

void PublisherTellwick::SplashFirstInit() {
    Native::RateDialog{.title = Translation::Get("vb.rate_title_key"),
                       .message = Translation::Get("vb.rate_message_key"),
                       .rateItText = Translation::Get("vb.rate_it_button_key"),
                       .dontAskText = Translation::Get("vb.dont_ask_button_key"),
                       .remindMeLaterText = Translation::Get("vb.remind_me_later_button_key"),
                       .openStorePage = OpenStorePage}
        .Enable();
}

Routine PublisherTellwick::SplashStartFlow(Object fadeImage, Object valdornLogo, Object tellwickLogo,
                                           std::vector<Platform::AudioClip> splashVoice,
                                           Platform::Ref<Platform::AudioSource> audioSource) {
    Control::GamePlay::UseAssetBundle = false;
    co_await ShowLogo(fadeImage, tellwickLogo, valdornLogo, {});

    // The launch events are posted between the two logos, so an app closed during the first one
    // posts neither.
    TellwickAnalytics::PostEvent("LAUNCHED_APP");
    if (TellwickAnalytics::IsConsecutiveLaunched()) TellwickAnalytics::PostEvent("LAUNCHED_CONSECUTIVE_APP");

    // Holds its own copies of the clips and the source; ShowLogo runs it after its first skippable
    // wait.
    const Action speak = [splashVoice, audioSource] { Edition::PlaySplashVoice(splashVoice, audioSource); };
    co_await ShowLogo(fadeImage, valdornLogo, tellwickLogo, speak);
    Control::Level::LoadScene(Constants::LEVELS::TITLE, true);
}

void PublisherTellwick::GameOverEndLoadScene(const std::string&, const std::string&) {
    Control::Level::LoadModeSelect();
}

std::shared_ptr<Player> PublisherTellwick::GetPlayer(const std::string& userId, const Credentials& credentials,
                                                     const Action& callback) {
    return std::make_shared<Player>(userId, credentials, callback, Player::ObjectRegion::ServerInformation);
}

PutObjectRequest PublisherTellwick::GetPostObjectRequest(const std::string& keyName, std::string bytes) const {
    return {Control::GamePlay::ServerInformation->S3BucketName, keyName, std::move(bytes)};
}

void PublisherTellwick::TimeCheckSystemTryTimeZoneUpdateShowPopup(const std::string& message) {
    // Closing the message with OK signs the player out, while the global edition passes no action
    // here.
    Control::UserInterface::ShowPopupOK(message, SignOut);
}

void PublisherTellwick::CrashReportInit() { Edition::StartCrashReporter(Settings::Current().Regional); }

void PublisherTellwick::SetPostLog(std::string& userId, Network::Form& form) {
    // userId is a reference, so the placeholder also reaches the caller; an id that is already
    // filled stays as it is.
    if (userId.empty()) userId = "NonUserID";
    form.emplace_back("post", "[tellwick_client]");
}

void PublisherTellwick::AnalyticsPostEvent(const std::string& eventName) {
    // Outside the prologue, or with no current script, the event is dropped.
    if (const auto script = Manager::GetCurrentScript(); script && script->IsPrologueScript()) {
        TellwickAnalytics::PostEvent(eventName);
    }
}

void PublisherTellwick::OnClickUpdateNoticeOpenURL() { OpenStorePage(); }

std::string PublisherTellwick::GetHelpDeskLink() const {
    // In a mailto link a plus sign is read as a plus and not as a space, so each "+" in the
    // escaped body is turned into "%20" below; "UserID : 42" then arrives with its two spaces.
    const std::string body = Platform::Codec::UrlEscape(Text::Format("UserID : {0}\n", Manager::GetUserId()));
    return Text::Format("mailto:{0}?subject={1}&body={2}",
                        Settings::Current().Link("regional_support_mail", "support@tellwick.example"), "",
                        Text::Replace(body, "+", "%20"));
}

std::string PublisherTellwick::GetRewardURL() const {
    return Settings::Current().Link("regional_news_feed", "https://tellwick.example/nimbra/posts");
}

std::string PublisherTellwick::GetMainMenuNoticeURL() const {
    return Constants::EXTERNAL_LINKS::FACEBOOK::TWK_NIMBRA_MESSENGER();
}

// Piece 0 is the IV and piece 1 the ciphertext, the same order as in the global edition.
std::string PublisherTellwick::GetDecryptIV(const Texts& pieces) const { return Edition::DecodePiece(pieces, 0); }

std::string PublisherTellwick::GetDecryptCipherText(const Texts& pieces) const {
    return Edition::DecodePiece(pieces, 1);
}

}  // namespace Nimbra
