/*
 * Runs the title scene as one long coroutine: server information, bundle update, picture, data
 * tables, then the touch that leads to the login. Awake settles the language, and Start begins
 * RunTitle, which awaits the stages in turn. It can end early in two ways: a download given up
 * turns the touch into a restart of the title, and a server check leaves only a notice that quits.
 * Otherwise OpenToTouch gives both buttons their actions at the end.
 */
#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/title/title_background_view.h"
#include "game_flow/title/title_picture.h"
#include "interface/component/modal_popup.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/engine.h"
#include "platform/engine/application.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "web_service/client/server_information_helper.h"
#include "web_service/client/web_base.h"
#include "web_service/client/web_manager.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Title {

namespace BUNDLE = Constants::ASSET_BUNDLE;
namespace LOCALE = Constants::LOCALE;
using AssetBundleSystem::AssetBundleManager;
using Control::UserInterface;
using DataModel::NXDataTable;
using Localization::Locality;
using Localization::Translation;
using Platform::Resources;
using Platform::Routine;

/// Brings the app from nothing to where the login can run: servers, data tables and texts.
class BoardManager : public Platform::Component {
public:
    void Awake() override;
    void Start() override;

    Platform::DateTime GetFireDate();

private:
    Routine RunTitle();
    Routine ShowTitlePicture(Platform::Completion<std::shared_ptr<Event::CloudEvent>> answered);
    Routine LoadTables();
    static std::vector<Routine> LoadTableBundles();
    void PlaceLogo(const LogoPlacement& placement);
    void ShowMaintenanceNotice();
    void AskForPermissions();
    void OpenToTouch();
    void InviteTouch(Platform::Action action);
    void StartClick();
    void LoadSetting();

    Platform::Image titleLogo{this, "titleLogo"};
    Platform::Object logoGroup{this, "logoGroup"};
    Platform::Label tabOnTouch{this, "tabOnTouch"};
    Platform::Button startButton{this, "startButton"};
    Platform::Button settingButton{this, "settingButton"};
    Platform::Link<TitleBackgroundView> _backgroundView{this, "backgroundView"};
    // The last date that GetFireDate returned, not the moment it was called.
    Platform::DateTime _lastSetLocalNotificationTime;
    float _intervalSecond = 15;
};

void BoardManager::Awake() {
    PublisherManager::InitPublisher();
    NXDataTable::DefaultServerInfoSetting();
    // A language that is not accepted becomes English here, before Start chooses the logo by it.
    if (!LOCALE::ACCEPTED.Contains(Locality::GetLanguage())) Locality::SetLanguage(LOCALE::ENGLISH);
    Utility::PlayerPrefs::SetInt("RandomBGMIndex", Platform::Random::Range(0, 2));
    Control::Audio::PlayBgm(Constants::AUDIO::BGM::OP, true);
    Native::PushNotificationManager::ClearReceivedNotifications();
    Threading::MainThread::SetAndroidBackButtonToShowAppQuitPopUp("general.exit.simple");
}

void BoardManager::Start() {
    const std::string language = Locality::GetLanguage();
    // Korean keeps the sprite that the scene already has; any other language but Taiwan's gets the
    // English logo.
    if (language != LOCALE::KOREAN) {
        titleLogo.SetSprite(Resources::LoadSprite(language == LOCALE::TAIWAN ? "Title/logo_tw" : "Title/logo_en"));
    }
    StartRoutine(RunTitle());
}

Routine BoardManager::RunTitle() {
    Control::GamePlay::InSeasonalOneCheckPopup = true;
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_data") + " [1]", true);
    co_await ServerInformationHelper::RequestServerInfo({});

    Platform::Completion<> downloaded;
    Control::LoadingSteps::UpdateBundlesUnasked(downloaded);
    StartRoutine(ServerInformationHelper::GetServerTime({}));
    // The web service tells of an event for the title's picture while the bundles are checked.
    Platform::Completion<std::shared_ptr<Event::CloudEvent>> titleEvent;
    StartRoutine(WebService::WebManager::Web().GetTitleImageEventInfo(titleEvent));
    Control::Loggly::LogNotice("notice.game.start", "start game!");
    // The view closes whether the update finished or was given up; only `downloaded` tells the two
    // apart.
    co_await Platform::While([] { return UserInterface::updateLoadingViewing; });
    if (!downloaded.IsDone()) {
        // The player gave the download up; a touch begins again.
        InviteTouch(Control::LoadingSteps::GoTo("Title", false));
        co_return;
    }

    // The bundles of the picture and of the tables are read side by side.
    std::vector<Routine> bundles = LoadTableBundles();
    bundles.push_back(AssetBundleManager::LoadBundle(BUNDLE::GAME_TITLE, AssetBundleSystem::BundleType::BIG_IMAGE));
    co_await Platform::Together(std::move(bundles));
    // The picture is set before LoadTables takes the overlay away, so the player does not see it
    // change.
    co_await ShowTitlePicture(titleEvent);
    co_await LoadTables();
    // Returning here leaves both buttons without an action and unshown, so the notice's OK, which
    // quits, is the way out.
    if (NXDataTable::GetServerCheck()) {
        ShowMaintenanceNotice();
        co_return;
    }
    AskForPermissions();
    OpenToTouch();
}

/// Once the web service has `answered` what event there is; its bundle is loaded.
Routine BoardManager::ShowTitlePicture(Platform::Completion<std::shared_ptr<Event::CloudEvent>> answered) {
    const auto event = co_await answered;

    const TitlePicture picture = ChooseTitlePicture(event.get(), Platform::Clock::LocalNow());
    const auto sprite = AssetBundleManager::LoadTexture(BUNDLE::GAME_TITLE, picture.name);
    // A texture that the bundle does not yield is replaced by the background from the app's own
    // resources.
    _backgroundView->SetSprte(sprite ? sprite : Resources::LoadSprite("Title/background"));
    if (picture.logo) PlaceLogo(*picture.logo);
}

// The anchor is a fraction of the parent's bounds, while the position is an offset in the bounds'
// own units. With bounds from (0, 0) of 1920 by 1080, anchor (0.5, 1) and position (0, -200) put
// the logo's centre at (960, 880).
void BoardManager::PlaceLogo(const LogoPlacement& placement) {
    const Platform::Rect screen = logoGroup.Parent().Bounds();
    const Platform::Vector2 anchor{screen.x + screen.width * placement.anchor.x,
                                   screen.y + screen.height * placement.anchor.y};
    logoGroup.SetScale(placement.scale);
    logoGroup.MoveCenterTo(anchor + placement.position);
}

/// Ends only once the tables are read from their bundles, which are loaded, and closes the title's overlay.
Routine BoardManager::LoadTables() {
    while (true) {
        const bool loaded = NXDataTable::LoadData();
        // Read even when the data tables failed, since the error popup below takes its text from
        // here.
        Translation::LoadLanguageTable();
        UserInterface::SoftLoadingViewCloseDown();
        if (loaded) co_return;

        // A fresh completion for each round: the one from the round before is already done and
        // would let the wait pass at once.
        Platform::Completion<> retried;
        UserInterface::ShowPopup(Translation::Get("title.data_error"),
                                 {.okEvent = retried, .cancelEvent = Platform::Application::Quit});
        co_await retried;
        Control::LoadingSteps::ShowLoading();
        co_await Platform::Together(LoadTableBundles());
    }
}

/// The loads of the bundles of the data tables and of the texts.
std::vector<Routine> BoardManager::LoadTableBundles() {
    // Handed back rather than awaited, so that RunTitle can add the picture's bundle to the batch
    // and LoadTables can load these alone on a retry.
    return {AssetBundleManager::LoadBundle(BUNDLE::DATATABLE),
            AssetBundleManager::LoadBundle(BUNDLE::SPLIT_DOWNLOAD_ASSET_BUNDLE),
            AssetBundleManager::LoadBundle(BUNDLE::LANGTABLE)};
}

void BoardManager::ShowMaintenanceNotice() {
    UserInterface::ShowPopupOK(Translation::Get("popup.notice.server.check"), [] {
        const std::string page = Translation::GetOptional("popup.notice.server.check.url");
        // An empty text means that the language table names no page, and the link from the
        // settings is opened instead.
        Platform::Desktop::OpenUrl(
            page.empty() ? Platform::Settings::Current().Link("maintenance", "https://nimbra.example/notice") : page);
        Platform::Application::Quit();
    });
}

void BoardManager::AskForPermissions() {
    // Created hidden and handed over before the permissions are requested, so the notice is
    // already in place when the request runs.
    const auto notice = Platform::Instantiate<Nimbra::Component::Transitory::ModalPopup>("UI/ModalPopup", Self());
    notice->Self().Hide();
    Native::PushNotificationManager::SetNoticePopUp(notice);
    Native::PushNotificationManager::AppLaunchingRequestUserPermissions();
}

/// Until now neither button shows: the screens behind them need the tables.
void BoardManager::OpenToTouch() {
    InviteTouch(Guard([this] { StartClick(); }));
    settingButton.OnClick(Guard([this] { LoadSetting(); }));
    settingButton.Show();
}

void BoardManager::InviteTouch(Platform::Action action) {
    // Set before the button shows, so that a touch cannot find it without an action. RunTitle
    // passes a restart of the title here, OpenToTouch the way to the login.
    startButton.SetAction(std::move(action));
    startButton.Show();
    tabOnTouch.SetText(Translation::Get("title_tab_on_touch"));
    tabOnTouch.Set("pulses", true);
}

void BoardManager::StartClick() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHIME_ECHO,
                             {.path = Constants::LOCAL_SFX::PATH, .local = true});
    Control::Level::LoadScene("Login", true);
}

void BoardManager::LoadSetting() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::MUSIC_BONGO_ON,
                             {.path = Constants::LOCAL_SFX::PATH, .local = true});
    Control::Level::LoadScene("Setting", true);
}

/// When a test notification should fire; calls in quick succession are spaced out.
Platform::DateTime BoardManager::GetFireDate() {
    const auto now = Platform::Clock::LocalNow();
    // Compares with the last date handed out, not with the last call. With no recent date, a call
    // at 12:00:00 gives 12:00:07.5; one at 12:00:01 finds a difference of -6.5 seconds, under 15,
    // and builds on the stored date: 12:00:15. A call at 12:01:00 is 45 seconds past that and
    // starts from the clock again: 12:01:07.5.
    const bool isRecent = (now - _lastSetLocalNotificationTime).TotalSeconds() < _intervalSecond;
    return _lastSetLocalNotificationTime =
               (isRecent ? _lastSetLocalNotificationTime : now).AddSeconds(_intervalSecond / 2);
}

}  // namespace Nimbra::Title

NIMBRA_COMPONENT(Nimbra::Title::BoardManager)
NIMBRA_COMPONENT(Nimbra::Title::TitleBackgroundView)
