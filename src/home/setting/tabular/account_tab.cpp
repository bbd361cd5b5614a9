#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "home/setting/change_language_popup.h"
#include "home/setting/with_sound.h"
#include "interface/component/base_tab.h"
#include "interface/control/user_interface.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/prompts.h"
#include "progress/storage/persistent/arbiter.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Setting::Tabular {
namespace {

namespace Bundles = Constants::ASSET_BUNDLE;
namespace SFX = Constants::AUDIO::SFX;
using AssetBundleSystem::AssetBundleManager;
using Cloud::Manager;
using Control::Level;
using Control::UserInterface;
using Localization::Locality;
using Localization::Translation;
using Platform::Action;

constexpr const char* kTextBundles[]{Bundles::TEXT_PARTY,    Bundles::TEXT_PHONE,    Bundles::TEXT_PROFILE,
                                     Bundles::TEXT_SCENARIO, Bundles::TEXT_MESSAGES, Bundles::TEXT_FREETALK};

Action AfterAsking(const char* questionKey, Action confirmed) {
    return WithSound(SFX::DIGI_OFF,
                     [=] { UserInterface::ShowPopup(Translation::Get(questionKey), {.okEvent = confirmed}); });
}

void FinishReset() {
    Control::Loggly::LogNotice(Constants::LOGGLY::NOTICE::START_OVER, "(setting)game start over.");
    ChatroomList::ListResolver::SelectedRoom = nullptr;
    Storage::Persistent::Arbiter::DeleteAllData();
    Native::PushNotificationManager::CancelAllNotifications();
    Level::LoadModeSelect();
}

void ResetProgress() { Manager::Player->ResetProgress(FinishReset, Constants::ROUTES::COMMON_1, false); }

void LoadUserData() {
    Manager::Player->ReloadRemoteUserAsync(
        [closeOverlay = Cloud::Prompts::ShowOverlay("general.processing")](const auto&) { closeOverlay(); });
}

}  // namespace

/// The account, the language, and the ways out of the running game. Only a signed-in player sees it.
class AccountTab : public Nimbra::Component::Tabular::BaseTab {
public:
    void Start() override;

private:
    void ShowAccountPopup();
    void ShowLanguagePopup();
    void SetLanguageSpecificUi() { changeLanguageButton.Set("detail", Translation::Get(Locality::GetLanguage())); }
    Platform::Routine ReloadAsset(std::string newLocale, Action successCallback);

    Platform::Button manageAccountButton{this, "manageAccountButton"};
    Platform::Button changeLanguageButton{this, "changeLanguageButton"};
    Platform::Button helpButton{this, "helpButton"};
    Platform::Button goModeseleButton{this, "goModeseleButton"};
    Platform::Button resetProgressButton{this, "resetProgressButton"};
    Platform::Object accountPopups{this, "accountPopups"};
    /// Made on the first tap of `manageAccountButton`, as most visits to the settings never open them.
    Platform::Object manageAccountPopup;
    Platform::Object TellwickManageAccountPopup;
    Platform::Link<Setting::Component::ChangeLanguagePopup> changeLanguagePopup{this, "changeLanguagePopup"};
};

void AccountTab::Start() {
    LoadUserData();
    manageAccountButton.SetAction(WithSound(SFX::DIGI_CHIME_DROP, Guard([this] { ShowAccountPopup(); })));
    changeLanguageButton.SetAction(WithSound(SFX::DIGI_CHIME_DROP, Guard([this] { ShowLanguagePopup(); })));
    // The way to the help desk reads the same in every language.
    helpButton.SetText("Help");
    helpButton.SetAction(WithSound(SFX::DIGI_CHIME_DROP, UserInterface::LoadHelpPopup));
    goModeseleButton.SetAction(AfterAsking("setting.mode_select", Level::LoadModeSelect));
    resetProgressButton.SetAction(AfterAsking("setting.reset_progress_warning", ResetProgress));
    SetLanguageSpecificUi();
}

void AccountTab::ShowAccountPopup() {
    if (!manageAccountPopup) {
        manageAccountPopup = Platform::Object::Instantiate("Setting/ManageAccountPopup", accountPopups);
        TellwickManageAccountPopup = Platform::Object::Instantiate("Setting/TellwickManageAccountPopup", accountPopups);
    }
    PublisherManager::Current().SetActiveManageAccountPopup(true, manageAccountPopup, TellwickManageAccountPopup);
}

void AccountTab::ShowLanguagePopup() {
    changeLanguagePopup.Item().Show();
    PublisherManager::Current().SetLanguageChangedAction(
        *changeLanguagePopup.Get(),
        Guard([this](const std::string& locale, const Action& done) { StartRoutine(ReloadAsset(locale, done)); }));
}

Platform::Routine AccountTab::ReloadAsset(std::string newLocale, Action successCallback) {
    const auto suffix = Bundles::LOCALE_MAP.find(newLocale);
    if (suffix == Bundles::LOCALE_MAP.end()) co_return;
    for (const char* bundle : kTextBundles)
        AssetBundleManager::Unload(bundle + AssetBundleManager::GetLanguageSuffix());
    const Action closeOverlay = Cloud::Prompts::ShowOverlay("loading.load_data");
    for (const char* bundle : kTextBundles) co_await AssetBundleManager::LoadBundle(bundle + suffix->second);
    closeOverlay();
    if (!Locality::SetLanguage(newLocale)) co_return;
    Translation::LoadLanguageTable();
    SetLanguageSpecificUi();
    Control::GamePlay::Bootstrap(Manager::GetCurrentRoute());
    successCallback();
}

}  // namespace Nimbra::Setting::Tabular

NIMBRA_COMPONENT(Nimbra::Setting::Tabular::AccountTab)
