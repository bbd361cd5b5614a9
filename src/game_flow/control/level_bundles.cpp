/*
 * Loads the voice, picture, background, music and profile bundles that a play needs, and works out
 * which bundles must be updated or have been earned. The loaders are coroutines that wait for one
 * bundle at a time and run the caller's action at the end. LoadEach is the shared loop beneath the
 * picture, music and profile loaders. The update checks hand their name lists to LoadingSteps
 * instead of loading here.
 */
#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/config/asset_bundle_constants.h"
#include "asset_bundles/load_asset/arbiter.h"
#include "asset_bundles/load_asset/original_bundle_arbiter.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/member_profile_constants.h"
#include "foundation/config/route_constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/cloud/member_profile_system.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/npc_profile.h"
#include "game_flow/control/special.h"
#include "game_flow/control/valentine_special.h"
#include "game_flow/control/voice_bundles.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/flags.h"
#include "story_tables/config/bgm_list.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Control {
namespace {

namespace Text = Platform::Text;
namespace DIRECTORY = Constants::ASSET_BUNDLE::DIRECTORY;
namespace NEEDED = Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES;
using AssetBundleSystem::AssetBundleManager;
using AssetBundleSystem::BundleType;
using ChatroomList::Chatroom;
using Platform::Action;
using Platform::Routine;

// Takes its arguments by value because the coroutine outlives the call that made it. An empty list
// goes straight to the action. A name "x" with the suffix "_bgm" is requested as prefix + "x_bgm".
Routine LoadEach(std::string prefix, Level::Names names, std::string suffix, BundleType type, Action done) {
    for (const auto& name : names) co_await AssetBundleManager::LoadBundle(prefix + name + suffix, type);
    done();
}

/// The valentine story branches inside its scene, so it needs the backgrounds of every branch.
Level::Names BackgroundsOf(const Chatroom& room) {
    constexpr char kBranchingScript[] = "vdsae";
    // Both conditions must hold: outside the valentine special the same script gets just its own
    // backgrounds.
    if (ValentineSpecial::IsValentine && Text::Contains(room.ScriptName(), kBranchingScript)) {
        return DataModel::NXDataTable::GetBGListContains(kBranchingScript);
    }
    return room.GetBgBundleName(true);
}

}  // namespace

Routine Level::LoadCGAssetBundles(Names bundleNames, Action successAction) {
    return LoadEach(std::string(DIRECTORY::BIG_TEXTURE) + "/", std::move(bundleNames), "", BundleType::BIG_IMAGE,
                    successAction);
}

Routine Level::LoadBgmAssetBundles(Names trackNames, Action successAction) {
    return LoadEach(std::string(DIRECTORY::BGM) + "/", std::move(trackNames), "_bgm", BundleType::BGM, successAction);
}

std::string Level::CheckIvrelVoice(const std::string& pVoiceBundleName) {
    // The first listed script found inside the name decides; a name that matches none passes
    // through unchanged.
    for (const auto& script : Config::IvrelAfter::RouteScriptFileName::VoiceFileList) {
        if (Text::Contains(pVoiceBundleName, script)) return VoiceBundles::Named(script);
    }
    return pVoiceBundleName;
}

Routine Level::LoadVoiceExceptions(std::string pBundleName) {
    if (const auto name = VoiceBundles::Exception(pBundleName, Cloud::Manager::GetCurrentRoute())) {
        co_await AssetBundleManager::LoadBundle(*name, BundleType::Voice);
    }
    // Waits a frame even when there was no exception to load, so awaiting this routine behaves
    // alike in both cases.
    co_await Platform::NextFrame();
}

Routine Level::LoadVnAssetBundles(ChatroomPtr chatroom, Action callback) {
    // The Ivrel replacement comes first, so the section-based renaming works on its result.
    const std::string present =
        VoiceBundles::Renamed(CheckIvrelVoice(chatroom->GetVoiceBundleName(true)), chatroom->Section);
    const std::string absent = chatroom->GetVoiceBundleName(false);
    // Asks with the same name and route as LoadVoiceExceptions will, so that routine finds the
    // exception again and loads it in place of the ordinary voice bundle. Otherwise one of the two
    // variants is loaded, the absent one when it is marked absent-only.
    if (VoiceBundles::Exception(present, Cloud::Manager::GetCurrentRoute())) {
        co_await LoadVoiceExceptions(present);
    } else {
        co_await AssetBundleManager::LoadBundle(VoiceBundles::IsAbsentOnly(absent) ? absent : present,
                                                BundleType::Voice);
    }
    co_await LoadCGAssetBundles(chatroom->GetCgBundleName(true));
    co_await LoadCGAssetBundles(BackgroundsOf(*chatroom));
    // The callback travels with the last load, so it runs after voice, pictures and backgrounds
    // are done too.
    co_await LoadBgmAssetBundles(chatroom->GetBgmBundleName(true, true), callback);
}

// The rooms are loaded in turn without an action of their own; the callback runs once after the
// last, or at once when there are no rooms.
Routine Level::LoadMultipleVnAssetBundles(ChatroomList::Chatrooms chatrooms, Action callback) {
    for (const auto& room : chatrooms) {
        LoadingSteps::ShowLoading();
        co_await LoadVnAssetBundles(room);
    }
    callback();
}

// Works from script names instead of a chatroom, and loads both voice variants, with no exception
// or renaming applied.
Routine Level::LoadVnAssetbundles(std::string baseFileName, std::string archiveFileName, std::string section,
                                  Action callback) {
    baseFileName = Text::Trim(baseFileName);
    archiveFileName = Text::Trim(archiveFileName);
    section = Text::Trim(section);
    co_await AssetBundleManager::LoadBundle(Chatroom::GetVoiceBundleName(archiveFileName, section, true),
                                            BundleType::Voice);
    co_await AssetBundleManager::LoadBundle(Chatroom::GetVoiceBundleName(archiveFileName, section, false),
                                            BundleType::Voice);
    co_await AssetBundleManager::LoadBundle(Chatroom::GetCgBundleName(baseFileName, section, true),
                                            BundleType::BIG_IMAGE);
    co_await LoadCGAssetBundles(Chatroom::GetBgBundleName(baseFileName, section));

    const auto& music = Config::BgmList::BGMLIST::COMMAND::BGM::MAP;
    const auto tracks = music.find(Chatroom::GetBgmBundleName(baseFileName, section, true, true));
    // A script without an entry in the music map skips the music, but the callback still runs.
    if (tracks != music.end()) co_await LoadBgmAssetBundles(tracks->second);
    callback();
}

Routine Level::LoadFreetalkAssetBundles(Action callback) {
    co_await AssetBundleManager::LoadBundle(Constants::ASSET_BUNDLE::TEXT_FREETALK +
                                            AssetBundleManager::GetLanguageSuffix());
    // FreeTalkName is read after the text bundle has loaded, so it must still hold the chosen talk
    // at that point.
    co_await AssetBundleManager::LoadBundle(std::string(DIRECTORY::FREE_TALK) + "freetalk_" + Extra::FreeTalkName);
    callback();
}

Routine Level::LoadProfileAssetBundles(std::string route, bool isPicture, Action callback) {
    namespace PROFILE = Constants::MEMBER_PROFILE;
    // Cleared before the first load is awaited, so a route change raised during loading stays
    // marked. A background load leaves the mark as it is.
    if (isPicture) NPCProfile::IsRouteChanged = false;
    const std::string prefix = std::string(PROFILE::PATH) + (isPicture ? PROFILE::PROFILE_PIC : PROFILE::PROFILE_BG);
    co_await LoadEach(prefix, Cloud::SubManager::MemberProfileSystem::GetProfileBundleName(route), "",
                      BundleType::PROFILE, callback);
}

void Level::LoadProfileBundles(const std::string& route, bool isPicture, const Action& callback) {
    // The routine receives its own copies of the route and callback, so the caller's references
    // need not last until it runs.
    Threading::MainThread::EnqueueCoroutine(LoadProfileAssetBundles(route, isPicture, callback));
}

void Level::CheckAssetBundlesUpdate(const Names& bundleKeys, const std::string& bundleType, const Action& successAction,
                                    const std::string& route) {
    LoadingSteps::ShowLoading();
    // An empty route is passed on as no route at all. A missing result becomes an empty list, so
    // the update step still gets the success action.
    const auto wanted = OriginalBundleArbiter::GetOriginalUpdates(bundleKeys, bundleType,
                                                                  route.empty() ? std::nullopt : std::optional(route));
    LoadingSteps::UpdateBundles(wanted.value_or(Names()), successAction);
}

void Level::CheckBundlesBeforeUnlockRooms(const std::string& route, const Action& successAction) {
    LoadingSteps::ShowLoading();
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetRouteDownloadAssetBundleList(route);
    // An ordinary route is cut to its first character: "ab" checks the bundles of "a". An empty
    // route stays empty and so counts as none, while a special route is kept whole.
    CheckAssetBundlesUpdate(NEEDED::KEYS::NPC_ROUTE, NEEDED::TYPE::ALL, successAction,
                            Special::CheckSpecialRoute() ? route : route.substr(0, 1));
}

void Level::LoadMainSceneAfterLoad(const Action& successAction, const std::string& currentRoute) {
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetRouteDownloadAssetBundleList(currentRoute);
    if (Special::IsEventRoute(currentRoute)) {
        // An event route skips the lookup of original updates and gives the update step an empty
        // list together with the route.
        LoadingSteps::UpdateBundles({}, successAction, currentRoute);
    } else {
        CheckAssetBundlesUpdate(NEEDED::KEYS::NPC_ROUTE, NEEDED::TYPE::ALL, successAction, currentRoute);
    }
}

// Needs a signed-in player, whose flags decide what is earned. The result keeps the order of the
// input.
Level::Names Level::GetAfterEndingBundles(const std::vector<std::pair<std::string, Names>>& bundleSet) {
    const auto& user = *Cloud::Manager::Player->User;
    const auto isEarned = [&](const std::string& key, int index) {
        // The place in the list doubles as the flag's index, so names[3] depends on flag 3 of RC;
        // reordering the list would tie endings to the wrong characters.
        if (key == NEEDED::KEYS::AFTER_ENDINGS) return Cloud::Save::Flags::IsSet(user.RC, index);
        // Ignores the index: the names under this key share one flag and are earned together.
        if (key == NEEDED::KEYS::TOLVEK_SECRET_ENDINGS) return Cloud::Save::Flags::IsSet(user.RC, 2);
        if (key == NEEDED::KEYS::U_SECRET_ENDINGS) return user.S1E == "1111111";
        // The Tolvek after ending needs no flag, and an unknown key earns nothing.
        return key == NEEDED::KEYS::TOLVEK_AFTER_ENDING;
    };
    Names earned;
    for (const auto& [key, names] : bundleSet) {
        for (int index = 0; index < std::ssize(names); ++index) {
            if (isEarned(key, index)) earned.push_back(names[index]);
        }
    }
    return earned;
}

}  // namespace Nimbra::Control
