/*
 * Tells which special story a route belongs to, by substring tests or by lookup in constant
 * tables, and starts a new game on such a story. The tests take their route from an argument, from
 * the current save or from the replay selection, and share the same helpers where the rule is the
 * same. A new game first replaces the save state in memory and then stores it; bundles, profiles
 * and the scene follow in the callback of that store.
 */
#include "game_flow/control/special.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/member_profile_constants.h"
#include "foundation/config/route_constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/rows/dlc_info_data_model.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/npc_profile.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Control {
namespace {

namespace Text = Platform::Text;
namespace IVREL = Config::IvrelAfter::RouteScriptFileName;
using Cloud::Manager;

// Looks for the route inside each entry, not the other way round, so a mere part of an entry's
// name matches. Both callers therefore rule out an empty route first.
bool IsPartOfIvrelRoute(const std::string& route) {
    return std::ranges::any_of(IVREL::Routes, [&](const auto& entry) { return Text::Contains(entry, route); });
}

void UnloadOtherStoriesProfiles(const std::string& route) {
    const auto unload = [](const std::string& name) {
        AssetBundleSystem::AssetBundleManager::Unload(Constants::MEMBER_PROFILE::PATH + name);
    };
    unload("profile_default");
    // An ordinary route stops here, so the bundles of both events are left alone.
    if (!Special::IsEventRoute(route)) return;
    // Names the event that is not starting: a Christmas route unloads the "spf" pair, an April
    // Fools route the "spc" pair.
    const std::string other = Special::IsChristmasRoute(route) ? "profile_spf" : "profile_spc";
    unload(other + "_default");
    unload(other);
}

}  // namespace

bool Special::IsChristmasRoute(const std::string& route) {
    return Text::Contains(route, Constants::SPC_ROUTES::COMMON_1);
}

bool Special::IsAprilFoolsRoute(const std::string& route) {
    return Text::Contains(route, Constants::SPF_ROUTES::COMMON_1);
}

bool Special::IsEventRoute(const std::string& route) { return IsChristmasRoute(route) || IsAprilFoolsRoute(route); }

bool Special::IsIvrelAfterRoute(const std::string& route) { return IVREL::Routes.Contains(route); }

bool Special::IsIvrelAfterRoute() { return IsIvrelAfterRoute(Manager::GetCurrentRoute()); }

bool Special::CheckSpecialRoute() { return Constants::SPECIAL_ROUTES::ROUTES.Contains(Manager::GetCurrentRoute()); }

bool Special::CheckSpecialSpcSpfRoute() {
    return Constants::SPECIAL_ROUTES::ROUTES_SPC_SPF.Contains(Manager::GetCurrentRoute());
}

bool Special::IsPlayingIvrelRoute() {
    const std::string route = Manager::GetCurrentRoute();
    // Corvin's "sb" is part of "sa1sb" by chance only.
    return route.size() >= 2 && route != Constants::ROUTES::CORVIN_BAD && IsPartOfIvrelRoute(route);
}

bool Special::CheckSpecialRouteInExtra() { return Constants::SPECIAL_ROUTES::ROUTES.Contains(Extra::SelectRoute); }

bool Special::CheckIvrelAfterRouteInExtra() {
    return !Extra::SelectRoute.empty() && IsPartOfIvrelRoute(Extra::SelectRoute);
}

bool Special::IsAprilFoolsInExtra() { return IsAprilFoolsRoute(Extra::SelectRoute); }

bool Special::IsSameRouteExtraAndRef(const std::string& refRoute) { return refRoute == Extra::SelectRoute; }

void Special::NewSpecialSaveState(const DataModel::DLCInfoDataModel& info) {
    const auto player = Manager::Player;
    player->CurrentSaveState = Cloud::Save::SaveState::MakeNewGame(*player->User, info._Route);
    // `info` is captured by copy, so the callback does not depend on the caller's object still
    // being there.
    player->Store({Storage::Persistent::SaveFile::SaveState}, [info] {
        UnloadOtherStoriesProfiles(info._Route);
        NPCProfile::UpdateInfo();
        Level::LoadScene(info._ResetScene, true);
    });
}

}  // namespace Nimbra::Control
