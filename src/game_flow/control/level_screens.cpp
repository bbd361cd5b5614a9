/*
 * Opens the menu, day list, chatroom list, replay and album screens. A typical loader stores the
 * selection in shared static state (Days, Rooms, Extra, NPCProfile), gets the bundles or lifetime
 * records that the screen needs, and loads the scene from the last callback. Later steps read the
 * selection back instead of receiving it as an argument: EnterExtraChatroomList, for one, asks
 * Days::SelectedDay() again. The selection therefore has to be stored before the fetch starts.
 */
#include "asset_bundles/config/asset_bundle_constants.h"
#include "asset_bundles/load_asset/arbiter.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/log_constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/day_list/day.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/npc_profile.h"
#include "game_flow/control/replay_keys.h"
#include "game_flow/control/special.h"
#include "interface/control/user_interface.h"
#include "platform/engine/scenes.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/photo_album_system.h"
#include "progress/day_list/list_resolver.h"
#include "progress/storage/temporary/arbiter.h"
#include "timeline/save_state_list/board_manager.h"

namespace Nimbra::Control {
namespace {

namespace NEEDED = Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES;
using namespace LoadingSteps;
using Cloud::Manager;
using DayList::DayPtr;
using Platform::Action;
using Days = DayList::ListResolver;
using Rooms = ChatroomList::ListResolver;

constexpr char kDefaultProfiles[] = "0";

// A null `day` keeps the day selected so far, but the neighbours are overwritten even with null.
// Callers that need the day in effect read Days::SelectedDay() afterwards.
void SelectDays(const DayPtr& previousDay, const DayPtr& day, const DayPtr& nextDay) {
    Days::PreviousDay = previousDay;
    if (day) Days::SetSelectedDay(day);
    Days::NextDay = nextDay;
}

void EnterStorySelect() {
    NPCProfile::CleanOldProfile();
    NPCProfile::CleanPlayerPrefProfile();
    Level::LoadMainOrStorySelectSceneInModeSelect("StorySelect");
}

void DownloadRouteAndEnterMainMenu() {
    // The route's list must be in place before the update starts, because the update call below
    // does not carry the route.
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetRouteDownloadAssetBundleList(Manager::GetCurrentRoute());
    UpdateBundlesUnasked([] { Level::LoadMainOrStorySelectSceneInModeSelect("MainMenu"); });
}

/// Appends the player's lifetime record of each script to `list`.
template <typename Record>
void FetchLifetimeRecords(std::vector<std::shared_ptr<Record>> Cloud::Client::Player::*list, const char* table,
                          Level::Names scripts, const Action& success) {
    // The query matches ids made of user and script: user "u7" and script "s1" give "u7_s1".
    // `scripts` is a copy, so the caller's names keep their form.
    for (auto& script : scripts) script = Manager::GetUserId() + "_" + script;
    // `list` points to a member, not to a vector, so the vector is looked up on the player that is
    // current when a document arrives. An empty answer is skipped, which means the list can end up
    // shorter than `scripts`.
    const auto keep = [list](const std::optional<Platform::Cloud::Document>& document) {
        if (document) ((*Manager::Player).*list).push_back(Record::InitFromRemoteDocument(*document));
    };
    Manager::Player->QueryAllAsync(table, "SID", scripts, keep, success, UserInterface::SoftLoadingViewOblirerate);
}

// Enters at once except on day ORIGINAL_MAX_DAY, whose party ending voices are checked first, with
// the scene change as the continuation.
void EnterExtraChatroomList() {
    const Action enter = GoTo("ExtraChatroomList", true);
    if (Days::SelectedDay()->Number != Constants::DAYS_LIMIT::ORIGINAL_MAX_DAY) return enter();
    // The check takes the route's first character: "abc" would give "a". An empty route is
    // harmless here, since substr(0, 1) then returns an empty string.
    Level::CheckAssetBundlesUpdate({NEEDED::KEYS::PARTY_DAY_ENDINGS}, NEEDED::TYPE::SCENARIO_VOICE, enter,
                                   Extra::SelectRoute.substr(0, 1));
}

Level::Names UnlockedPhotos() {
    Level::Names names;
    const auto photos = Manager::GetPhoto();
    for (const auto& [name, row] : DataModel::NXDataTable::GetAllDic()) {
        const auto* album = photos ? photos->FindAlbum(row._characterName) : nullptr;
        // A row counts when its character has an album and the status at the row's index is
        // anything but LOCKED. Without photo data no album is found and the result is empty.
        if (album && Cloud::SubManager::PhotoAlbumSystem::GetPhotoStatusByIndex(*album, row._index) !=
                         Constants::PHOTO_ALBUM::STATUS::LOCKED) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

void Level::LoadNormalGameStartScene() {
    ShowLoading();
    GamePlay::Bootstrap(Manager::GetCurrentRoute(), [] {
        // The bootstrap finishes later, and if the player object is gone by then neither screen is
        // opened.
        if (!Manager::Player) return;
        Manager::Player->CanSeeStorySelect() ? EnterStorySelect() : DownloadRouteAndEnterMainMenu();
    });
}

void Level::LoadMainOrStorySelectSceneInModeSelect(const std::string& scene) {
    ShowLoading();
    LoadScene(scene, false);
}

void Level::LoadModeSelect() {
    Rooms::SelectedRoom = nullptr;
    LoadScene("ModeSelect", false);
}

// A forced logout happens even when the login screen is already showing; only the scene load is
// skipped in that case. ForceReLoadLogin loads it regardless.
void Level::LoadLogin(bool forceLogout) {
    if (forceLogout) Manager::Logout();
    if (!Platform::Text::EqualsIgnoreCase(ActiveScene(), "Login")) ForceReLoadLogin();
}

void Level::ForceReLoadLogin() { Platform::Scenes::Load("Login"); }

void Level::LoadChatroomListScene(DayPtr previousDay, DayPtr day, DayPtr nextDay) {
    SelectDays(previousDay, day, nextDay);
    // Only a changed route needs other profile bundles; otherwise the list opens straight away.
    // With a change, UpdateInfo has to wait for the bundles and run before the list is loaded.
    if (!NPCProfile::IsRouteChanged) return LoadScene("ChatroomList", false);
    ShowLoading();
    LoadProfileBundles(Manager::GetCurrentRoute(), true, [] {
        NPCProfile::UpdateInfo();
        LoadScene("ChatroomList", false);
    });
}

void Level::ReloadChatroomListScene() {
    // The next day is resolved anew from the selected one instead of reusing the stored NextDay,
    // while the other two are passed back unchanged.
    LoadChatroomListScene(Days::PreviousDay, Days::SelectedDay(), Days::ResolveNextFromSelected());
}

void Level::LoadExtraScene() {
    ShowLoading();
    LoadProfileBundles(kDefaultProfiles, true, [] {
        NPCProfile::UpdateInfo(true);
        LoadScene("Extra", false);
    });
}

void Level::LoadAfterEnding() {
    LoadProfileBundles(kDefaultProfiles, true, [] {
        ShowLoading();
        LoadScene("AfterEnding", false);
    });
}

void Level::LoadMemberProfile(const std::string& npc) {
    // Stored before the scene change, because the scene name alone does not say whose profile was
    // chosen.
    NPCProfile::SelectedNpcName = npc;
    ShowLoading();
    LoadScene("MemberProfile", false);
}

void Level::LoadExtraDayListScene(std::string route, bool /*saveReferrer*/) {
    Storage::Temporary::Arbiter::Clear();
    // An empty route keeps the one chosen earlier, so the screen can be reopened without naming it
    // again.
    if (!route.empty()) Extra::SelectRoute = std::move(route);
    const Action enter = [] {
        ShowLoading();
        LoadScene("ExtraDayList", true);
    };
    // A special route goes through the general update under its full name. Other routes are
    // checked by bundle type and first character: phone voices when call history was selected,
    // pictures otherwise.
    if (Special::CheckSpecialRouteInExtra()) return UpdateBundles({}, enter, Extra::SelectRoute);
    const bool replaysCalls = Extra::ExtraSelectScene == Constants::EXTRA::CALL_HISTORY;
    CheckAssetBundlesUpdate(NEEDED::KEYS::NPC_ROUTE, replaysCalls ? NEEDED::TYPE::PHONE_VOICE : NEEDED::TYPE::CG, enter,
                            Extra::SelectRoute.substr(0, 1));
}

void Level::LoadExtraChatroomListScene(DayPtr previousDay, DayPtr day, DayPtr nextDay) {
    ShowSaving();
    SelectDays(previousDay, day, nextDay);
    // Reads the selected day rather than `day`, which may be null; SelectDays has settled it just
    // above.
    const auto rooms = Rooms::GetExtraChatrooms(Days::SelectedDay());
    const Names scripts = ReplayKeys::ChatScripts(rooms);
    // Exactly one script is loaded into LTChat further down. None or several go through the query
    // and are collected in LTChats.
    if (scripts.size() != 1) {
        return FetchLifetimeRecords(&Cloud::Client::Player::LTChats, "LifeTimeChat", scripts, EnterExtraChatroomList);
    }

    // A room of section "-1" only carries a bad ending's title; the room after it has the script.
    const size_t played = Platform::Text::Contains(rooms.front()->Section, "-1") ? 1 : 0;
    // With two rooms and "-1" in the first one's section, `played` is 1 and the second room is
    // used. With that first room alone, 1 equals the size and there is nothing to load, so the
    // loading view is removed and the player stays where they are.
    if (played == rooms.size()) {
        Loggly::LogNotice(Constants::LOGGLY::ERROR::EXTRA_CHAT_ROOM_LOAD_ERROR,
                          "Extra ChatRoom Load Error, Bad Title Next ChatRoom Not Found!!");
        return UserInterface::SoftLoadingViewOblirerate();
    }
    Manager::Player->LoadRemoteLifeTimeChatAsync(Manager::GetUserId(), rooms[played]->ScriptName(),
                                                 [](const auto& record) {
                                                     Manager::Player->LTChat = record;
                                                     EnterExtraChatroomList();
                                                 });
}

void Level::LoadExtraCallListScene(DayPtr day) {
    ShowLoading();
    if (day) Days::SetSelectedDay(day);
    // From here on `day` is the selected day, so the room lookup and `day->Number` also work when
    // the caller passed null.
    day = Days::SelectedDay();
    // FetchLifetimeRecords only appends, so without this the calls of a day opened earlier would
    // be listed again.
    Manager::Player->LTCallHistories.clear();
    FetchLifetimeRecords(&Cloud::Client::Player::LTCallHistories, "LifeTimePhone",
                         ReplayKeys::CallScripts(Rooms::GetExtraChatrooms(day), Extra::SelectRoute, day->Number),
                         GoTo("ExtraCallHistoryList", true));
}

void Level::LoadPhotoAlbumScene(bool saveReferrer) {
    ShowLoading();
    UpdateBundles(UnlockedPhotos(), GoTo("PhotoAlbum", saveReferrer));
}

void Level::LoadSaveStateList(const std::string& state, bool saveReferrer) {
    // The capture copies `state`, which is a reference to the caller's string and might not
    // outlive the request.
    Manager::Player->LoadSaveStates([=] {
        SaveStateList::BoardManager::STATE = state;
        // The referrer is stored by hand because LoadScene is told not to save it here.
        if (saveReferrer) Utility::PlayerPrefs::SetReferrerScene();
        LoadScene("SaveStateList", false);
    });
}

}  // namespace Nimbra::Control
