/*
 * Brings the session to a route and keeps the April Fools theme switch in the stored settings.
 * Bootstrap is a chain of callbacks: user data first, then text messages, notifications and rooms,
 * then the member profile bundles, and last the slot's route and the caller's action.
 * RefreshProfileBundle is the profile part of that chain and can also run alone.
 */
#include "game_flow/control/game_play.h"

#include "foundation/config/setting_constants.h"
#include "foundation/config/story_constants.h"
#include "foundation/control/level.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/npc_profile.h"
#include "game_flow/control/special.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/another_story_system.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/day_list/list_resolver.h"
#include "script_engine/archive/stem.h"
#include "story_tables/config/archives/text_message.h"
#include "web_service/client/server_information.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Control {
namespace {

namespace SETTING = Constants::SETTING;
using Cloud::Manager;
using Platform::StoredSettings;

// An empty route returns before the player is read; the special routes are tested ahead of the
// player's own story kind, so they win over it.
std::shared_ptr<Archive::Script> TextMessageArchive(const std::string& route) {
    namespace TEXTS = Config::Archives::TEXT_MESSAGE;
    if (route.empty()) return TEXTS::ALL;
    if (Special::IsChristmasRoute(route)) return TEXTS::SPC_ALL;
    if (Special::IsAprilFoolsRoute(route)) return TEXTS::SPF_ALL;
    if (Special::IsIvrelAfterRoute(route)) return TEXTS::IVREL_ALL;
    return Manager::Player->IsAnotherStory() ? TEXTS::AS_ALL : TEXTS::ALL;
}

void CancelNotificationsOncePerAccount() {
    const auto& meta = Manager::Player->CloudMetaData;
    if (!meta || meta->APC) return;
    // The mark is set before the save, so a second call on the same metadata returns early.
    meta->APC = true;
    Native::PushNotificationManager::CancelAllNotifications();
    Manager::Player->SaveAsync(meta);
}

/// A slot that is on a branch of `route` stays on that branch.
void EnterRoute(const std::string& route) {
    const auto state = Manager::Player ? Manager::Player->CurrentSaveState : nullptr;
    // With route "a", a slot already on "ab" is left alone, because its route contains "a".
    if (state && !Platform::Text::Contains(state->Route, route)) state->Route = route;
    NPCProfile::UpdateInfo();
}

}  // namespace

std::shared_ptr<WebService::ServerInformation> GamePlay::ServerInformation =
    std::make_shared<WebService::ServerInformation>();

bool GamePlay::AprilFoolsTheme() {
    return StoredSettings::GetInt(SETTING::PREFS::APRILFOOLS, SETTING::DEFAULT::APRILFOOLS) == 1;
}

void GamePlay::StoreAprilFoolsTheme(bool isOn) { Utility::PlayerPrefs::SetInt(SETTING::PREFS::APRILFOOLS, isOn); }

bool GamePlay::IsAprilFoolsThemeForcedOff() {
    return StoredSettings::GetInt(SETTING::PREFS::APRILFOOLS_FORCED_OFF, SETTING::DEFAULT::APRILFOOLS_FORCED_OFF) == 1;
}

void GamePlay::SetIsAprilFoolsThemeForcedOff(bool isForcedOff) {
    Utility::PlayerPrefs::SetInt(SETTING::PREFS::APRILFOOLS_FORCED_OFF, isForcedOff);
}

void GamePlay::SetAprilFoolsTheme(bool serverEventState) {
    StoreAprilFoolsTheme(false);
    if (!serverEventState) SetIsAprilFoolsThemeForcedOff(false);
}

bool GamePlay::CanApplyAprilFoolsTheme() {
    // The player is tested before GetThisDay reads through it, and the limit day itself is already
    // too late for the theme.
    return Manager::IsLoggedIn() && Manager::Player && AprilFoolsDay && AprilFoolsTheme() &&
           !Special::CheckSpecialRoute() && Manager::Player->GetThisDay() < Constants::DAYS_LIMIT::ORIGINAL_MAX_DAY;
}

void GamePlay::Bootstrap(const std::string& route, Platform::Action callBack) {
    // Copies the route and the action, since these steps may run after Bootstrap has returned and
    // its reference parameter is gone.
    const Platform::Action finish = [route, callBack] {
        EnterRoute(route);
        callBack();
    };
    Cloud::SubManager::AnotherStorySystem::InitExistingUserData([route, finish] {
        Archive::Stem::TextMessageManager().ParseScriptSections(TextMessageArchive(route));
        CancelNotificationsOncePerAccount();
        DayList::ListResolver::HackerRooms.clear();
        Cloud::SubManager::DialogueScriptSystem::ScheduleNextRoomOpen(false, true);
        // Passes false because EnterRoute updates the profile info itself, once the slot has its
        // new route. Pictures are loaded for the current route, backgrounds for the requested one.
        RefreshProfileBundle([route, finish] { Level::LoadProfileBundles(route, false, finish); }, false);
    });
}

void GamePlay::RefreshProfileBundle(Platform::Action callback, bool isUpdateInfo) {
    const std::string route = Manager::GetCurrentRoute();
    Platform::Action next = [callback, isUpdateInfo] {
        callback();
        if (isUpdateInfo) NPCProfile::UpdateInfo();
    };
    if (StoredSettings::GetString(SETTING::PREFS::REFERRING_LEVEL) == "MemberProfile") {
        // The lambda copies the earlier step before the assignment replaces it, so the chain
        // becomes pictures, backgrounds, callback and does not call itself.
        next = [route, next] { Level::LoadProfileBundles(route, false, next); };
    }
    Level::LoadProfileBundles(route, true, next);
}

}  // namespace Nimbra::Control
