/*
 * Handles the main menu's login reward and event link. The reward notice, preceded by a web page
 * when the publisher has one, leads to a server request on OK; the event link opens an address and
 * may then offer hourglasses through a similar request. Both requests wait behind a loading view
 * that closes once the player's data has been reloaded. The link button, its balloon and the click
 * each read EventManager::AdsEvent afresh.
 */
#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "home/main_menu/board_manager.h"
#include "interface/control/audio.h"
#include "interface/control/custom_loading_view.h"
#include "interface/control/user_interface.h"
#include "interface/layout/tray.h"
#include "platform/desktop.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "progress/real_time/data_arbiter.h"
#include "web_service/client/web_manager.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::MainMenu {
namespace {

namespace SFX = Constants::AUDIO::SFX;
namespace Text = Platform::Text;
using Cloud::Manager;
using Control::Audio;
using Control::UserInterface;
using Event::EventManager;
using Localization::Locality;
using Localization::Translation;
using Threading::MainThread;
using WebService::WebManager;

/// Opens a waiting view, and gives what ends the wait: whatever the server answered, the stored balance is shown.
Platform::Callback<bool> AwaitGift(const std::string& messageKey) {
    // Runs while the arguments of the server call are being built, so the view is already up when
    // the coroutine is queued.
    const auto view = UserInterface::ShowAndGetCustomLoadingView(Translation::Get(messageKey));
    return [view](bool) {
        if (!Manager::Player) return;
        Manager::Player->ReloadRemoteUserAsync([view](const auto&) {
            // The tray is refreshed before the view closes, so the new balance is in place when
            // the menu reappears.
            Layout::Tray::RefreshHeartHourglassDisplayValues();
            RealTime::DataArbiter::ExecuteRealTimeDataCheck();
            if (view) view->Oblirerate();
        });
    };
}

void ProvideReward() {
    MainThread::EnqueueCoroutine(WebManager::Web().UpdateRewardProvide(AwaitGift("loading.load_data")));
}

void ProvideEventItem() {
    constexpr int kBirthdayEvent = 4;
    MainThread::EnqueueCoroutine(WebManager::Web().ProvideEventItem(kBirthdayEvent, AwaitGift("loading.save_data")));
}

/// An event's address is a format without arguments. Empty when it has a placeholder.
std::string AddressFrom(const std::string& pattern) {
    // Doubled braces are escapes and may stay: "a{{b}}" leaves no brace here and is formatted to
    // "a{b}". "a{0}" still has braces, so the result is empty.
    const std::string withoutEscapes = Text::Replace(Text::Replace(pattern, "{{", ""), "}}", "");
    return withoutEscapes.find_first_of("{}") == std::string::npos ? Text::Format(pattern) : "";
}

}  // namespace

void BoardManager::ShowLoginReward() {
    // Captures nothing, so it can run after the web page without holding on to this board.
    const auto announce = [] { RewardCheck(ProvideReward); };
    const std::string page = PublisherManager::Current().GetRewardURL();
    if (page.empty()) return announce();
    UserInterface::ShowWebViewPopup("Notice", page, announce);
}

void BoardManager::RewardCheck(Platform::Action okCallback) {
    // The text must be built before the amount is cleared below, or the notice would announce 0.
    // Both fields are reset without waiting for OK.
    UserInterface::ShowPopup(Text::Format(Locality::GetUpdateNotice(), Manager::Reward),
                             {.okEvent = std::move(okCallback), .cancelHide = true});
    Manager::ShowRewardRecevied = false;
    Manager::Reward = 0;
}

void BoardManager::CheckLinkState() {
    const auto event = EventManager::AdsEvent;
    // A stored 1 under the key that the event names in "npc" withdraws the offer; other values
    // leave it open.
    const bool isOffered = event && Platform::StoredSettings::GetInt(event->Parameter("npc")) != 1;
    eventLinkBallun.Hide();
    eventLinkButton.SetActive(isOffered);
    if (isOffered) StartRoutine(ShowAd());
}

Platform::Routine BoardManager::ShowAd() {
    co_await Platform::Seconds(1);
    // The event may have gone during the one-second wait.
    if (!EventManager::AdsEvent) co_return;
    eventLinkBallun.Show();
    Audio::StartSfx(SFX::MUSIC_GLASS_OK_DOWN);
}

void BoardManager::LoadLinkEvent() {
    Audio::StartSfx(SFX::MUSIC_MARIMBA_HI_ON);
    eventLinkButton.Hide();
    const auto event = EventManager::AdsEvent;
    const std::string address = event ? AddressFrom(event->Message(Locality::GetLanguage())) : "";
    if (address.empty()) return;
    Platform::Desktop::OpenUrl(address);
    // Text that is not a number counts as 0, and then the link opens without a gift.
    const int hourglasses = Text::ParseInt(event->Parameter("hourglass")).value_or(0);
    if (hourglasses < 1) return;
    UserInterface::ShowPopup(
        Translation::GetFormat("popup.link_ad_reward", hourglasses),
        {.okEvent = ProvideEventItem, .buyAmount = hourglasses, .isGift = true, .cancelHide = true});
}

}  // namespace Nimbra::MainMenu
