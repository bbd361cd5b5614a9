/*
 * Takes the player into visual novels, special rooms, DLC scenes, the party and free talk, which
 * need more preparation than a plain scene change. Special rooms share PrepareSpecialRoom, which
 * ends in a cloud record and leads on to LoadDialogueScene; visual novels share
 * PrepareVisualNovel, which makes their controller current. The steps are mostly written last to
 * first, each action capturing the one that follows it, so a function is best read from its final
 * statement backwards. Extra::ExtraMode and its companion flags affect the script, the section and
 * the way out, and must be set before a loader is called.
 */
#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/config/asset_bundle_constants.h"
#include "asset_bundles/load_asset/arbiter.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "extras/special/bundle/arbiter.h"
#include "extras/ui/dlc_helper.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/route_constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/npc_profile.h"
#include "game_flow/control/special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/engine/scenes.h"
#include "platform/log.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/cloud/sub_manager/skip_route_system.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/visual_novel.h"
#include "script_engine/config/chat_constants.h"
#include "script_engine/phone/incoming_call.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Control {
namespace {

namespace Controller = Chat::Command::Controller;
namespace Text = Platform::Text;
namespace NEEDED = Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES;
using namespace LoadingSteps;
using Archive::Stem;
using ChatroomList::Chatroom;
using ChatroomList::ChatroomPtr;
using Cloud::Manager;
using Cloud::SubManager::DialogueScriptSystem;
using DataModel::NXDataTable;
using Platform::Action;
using Threading::MainThread;

/// Makes the parsed section the playing visual novel. False when its bridge file cannot be read.
bool PrepareVisualNovel(const std::string& section, const ChatroomPtr& room, const std::string& archiveFileName = {}) {
    // The caller must have parsed the script into this same reader, since only a section is picked
    // out here. Without a room, a null script goes to the bridge lookup and `archiveFileName`
    // tells it which file is meant.
    auto& reader = Stem::VisualNovelManager();
    auto lines = reader.ReadScriptAtSection(section);
    const auto bridge =
        reader.ReadBridgeCommandsAtSection(room ? room->ArchiveScript : nullptr, section, archiveFileName);
    // Leaving before the controller is replaced and the music stopped means a failure changes
    // neither.
    if (!bridge) return false;
    Controller::Arbiter::SetAndGetCurrentController(
        std::make_shared<Controller::VisualNovel>(std::move(lines), true, bridge, room));
    Audio::StopBgm(false);
    if (Extra::ExtraMode) ShowLoading();
    return true;
}

// Updates the profiles for the after-ending sequence from the first line of the room's section. An
// empty section, or an empty first line, leaves everything unchanged.
void ShowTolvekAfterProfiles(const Chatroom& room) {
    const auto lines = Stem::DialogueManager().ReadScriptAtSection(room.Section);
    if (lines.empty() || lines.front().empty()) return;
    // The sequence flag is 0 when the section opens with the visual novel command and 1 when it
    // opens with anything else.
    GamePlay::InTolvekAfterProfileSequence =
        Text::Contains(lines.front(), Constants::CHAT::COMMAND_SYNTAX::VN_START) ? 0 : 1;
    // The stored index is passed on plus one, so index 2 asks for update 3.
    NPCProfile::TolvekAfterEndingProfileUpdate(GamePlay::InTolvekAfterSectionIndex + 1);
}

/// The short names of the story texts that a special room is read from and that are not loaded.
Level::Names MissingStoryTexts() {
    namespace BUNDLE = Constants::ASSET_BUNDLE;
    using AssetBundleSystem::AssetBundleManager;
    Level::Names missing;
    // When texts do not come from bundles nothing can be missing, and the empty result lets the
    // room go ahead.
    if (!GamePlay::UseTextAssetBundle) return missing;
    for (const std::string& bundle :
         {std::string(BUNDLE::TEXT_BRIDGE), BUNDLE::TEXT_SCENARIO + AssetBundleManager::GetLanguageSuffix()}) {
        // The check needs the full bundle name, but the list gets only the part after the last
        // slash: "a/b/texts" is reported as "texts".
        if (!AssetBundleManager::BundleContainCheck(bundle)) missing.push_back(Text::Split(bundle, '/').back());
    }
    return missing;
}

/// Downloads and loads what a special room needs, and hands over its chat record. A room that no list has selected
/// (the prologue, the after stories) has no other way to get its texts back, so they are fetched once before it
/// is read.
void PrepareSpecialRoom(const ChatroomPtr& room, const std::string& scriptName,
                        const Platform::Callback<std::shared_ptr<Cloud::Save::Script>>& ready,
                        bool textsFetched = false) {
    Chatroom::ActiveChatroom = room;
    ShowLoading();
    // `textsFetched` limits this to one round. The second pass goes on even if a name is still
    // missing and leaves the verdict to the parse below, so the function cannot call itself
    // endlessly.
    if (const auto missing = MissingStoryTexts(); !missing.empty() && !textsFetched) {
        UserInterface::ShowAndGetAssetBundleReloadView(missing,
                                                       [=] { PrepareSpecialRoom(room, scriptName, ready, true); });
        return;
    }
    // If the script cannot be read the chain ends here and `ready` is not called.
    if (!Stem::VisualNovelManager().ParseScriptSections(room->ArchiveScript)) return;

    // The last step before `ready`: it runs once the visual novel bundles are done.
    const Action makeRecord = [=] {
        DialogueScriptSystem::CreateDialogueScriptIfNeeded(scriptName, false, false, room, ready);
    };
    const Action loadBundles = [=] {
        MainThread::EnqueueCoroutine(Level::LoadMultipleVnAssetBundles(Level::GetChatroomList(room), makeRecord));
    };
    const std::string specialName = Level::GetSpecialName(scriptName);
    // The chain starts here: bundle update, then `loadBundles`, then `makeRecord`, then `ready`.
    // The special name is used twice, to choose the bundle names and to direct the update.
    UpdateBundles(Level::GetAssetBundleList(specialName, scriptName), loadBundles, specialName);
}

// Chooses where the player goes after the room. The choice is made while the controller is being
// configured, not when the player leaves, so the mode flags and the call state count as they are
// on entry.
Action WayOutOfSpecialRoom(const ChatroomPtr& room, bool isEventChatroom) {
    if (Extra::ExtraMode) {
        // The after-ending mode is tested first and wins over IsBeHindStory when both are set.
        if (Extra::AfterEndingMode) return GoTo("AfterEnding", true);
        return GoTo(Extra::IsBeHindStory ? "BeHindStory" : "ChatHistory", true);
    }
    if (isEventChatroom) return Level::LoadModeSelect;
    // A call already recorded for this room is not placed a second time; null then leads to the
    // main menu.
    const auto call = Manager::Player->HasCallByChatroom(room)
                          ? nullptr
                          : room->ResolveIncomingCallByRoute(Manager::GetCurrentRoute(), false);
    // The action holds its own reference to the call, which keeps it alive until the room is left.
    if (call) return [call] { call->PlaceCall(nullptr, GoTo("MainMenu", true)); };
    return GoTo("MainMenu", true);
}

void ContinueIvrelAfter() {
    ShowLoading();
    Cloud::SubManager::SkipRouteSystem::AddIvrelAfterCloudScript();
    Level::LoadScene("MainMenu", true);
}

// First start of the after story: the days are skipped first, and the prologue room is opened from
// that step's callback.
void BeginIvrelAfter() {
    Cloud::SubManager::SkipRouteSystem::IvrelAfterFirstStartSkipDay([] {
        ShowLoading();
        const auto rooms = NXDataTable::GetChatroom(DataModel::eChatRoom::IVREL_AFTER_1);
        // front() on an empty list would be undefined, so an empty table is passed on as null,
        // which LoadSpecialDialogueScene reports before it removes the loading view.
        Level::LoadSpecialDialogueScene(rooms.empty() ? nullptr : rooms.front(),
                                        NXDataTable::GetDialogueScript(DataModel::eScritpDialogue::PROLOGUE_IVREL),
                                        false);
    });
}

}  // namespace

void Level::LoadVisualNovel(const std::shared_ptr<Cloud::Save::Script>& cloudScript, const ChatroomPtr& chatroom) {
    if (!chatroom || chatroom->ScriptName().empty()) return;
    std::string lifetimeScript = chatroom->ScriptName();
    if (Extra::ExtraMode) {
        // In extra mode this one section has its lifetime record under another script name. The
        // test on the next line sees the replaced name.
        if (lifetimeScript == "sb2" && chatroom->Section == "3") lifetimeScript = "s22";
        // This writes to the shared room object, so the room keeps section "0" after the visual
        // novel has been entered.
        if (IsIvrelVisualNovelSection(lifetimeScript)) chatroom->Section = "0";
    }
    // The route is read now and captured, so the voice check after the fetch uses the route that
    // was current when the player asked.
    const std::string route = Manager::GetCurrentRoute();
    const Action loadBundlesAndEnter = [chatroom] {
        MainThread::EnqueueCoroutine(LoadVnAssetBundles(chatroom, GoTo("VisualNovel", false)));
    };

    ShowLoading();
    Manager::Player->LoadRemoteLifeTimeChatAsync(Manager::GetUserId(), lifetimeScript, [=](const auto& record) {
        Manager::Player->LTChat = record;
        Chatroom::ActiveChatroom = chatroom;
        Manager::SetCurrentScript(cloudScript);
        if (!Stem::VisualNovelManager().ParseScriptSections(chatroom->ArchiveScript)) return;
        // The reader gets the section without its minus sign: a room of section "-1" is read as
        // section "1".
        if (!PrepareVisualNovel(Text::Replace(chatroom->Section, "-", ""), chatroom)) return;
        // The controller is already current at this point; only the voices, the remaining bundles
        // and the scene change are still to come.
        CheckAssetBundlesUpdate(NEEDED::KEYS::NPC_ROUTE, NEEDED::TYPE::SCENARIO_VOICE, loadBundlesAndEnter, route);
    });
}

// Plays a section by file name, without a room. No lifetime record is fetched and ActiveChatroom
// keeps its value.
void Level::LoadVisualNovel(const std::shared_ptr<Cloud::Save::Script>& cloudScript, const std::string& presentFileName,
                            const std::string& baseFileName, const std::string& section) {
    Manager::SetCurrentScript(cloudScript);
    // The name returned by this check, not `presentFileName`, is used for the parse, the bridge
    // and the bundles, so all three refer to the same file.
    const std::string archiveFileName = Stem::VisualNovelManager().TryCheckExistScript(presentFileName);
    if (!Stem::VisualNovelManager().ParseScriptSections(archiveFileName)) return;
    if (!PrepareVisualNovel(section, nullptr, archiveFileName)) return;
    MainThread::EnqueueCoroutine(
        LoadVnAssetbundles(baseFileName, archiveFileName, section, GoTo("VisualNovel", false)));
}

// Tests a script name, not a section. LoadVisualNovel uses the answer to decide whether the room's
// section becomes "0".
bool Level::IsIvrelVisualNovelSection(const std::string& scriptName) {
    using namespace Config::IvrelAfter::RouteScriptFileName;
    return Constants::TextList{BAD_1, BAD_2, BAD_3, BAD_1_RP, SAD_BAD_1, SAD_BAD_2, SAD_BAD_3, SAD_BAD_4}.Contains(
        scriptName);
}

// A name containing "vd" anywhere, such as "vd1", gives the Valentine route; other names give an
// empty string, which means no special route.
std::string Level::GetSpecialName(const std::string& scriptName) {
    return Text::Contains(scriptName, "vd") ? Constants::SPECIAL_ROUTES::VALENTINE : "";
}

Level::Names Level::GetAssetBundleList(const std::string& specialName, const std::string& name) {
    // Backgrounds are looked up only for the Valentine route; for other names the list starts
    // empty.
    Names names = specialName == Constants::SPECIAL_ROUTES::VALENTINE ? NXDataTable::GetBGListContains(name) : Names();
    const auto& valentine = NEEDED::SPECIAL::VALENTINE::BUNDLES;
    // at() throws for an unknown key, so the lookup is guarded by contains().
    if (valentine.contains(name)) std::ranges::copy(valentine.at(name), std::back_inserter(names));
    return names;
}

// Wraps the room in a list of one, the form that LoadMultipleVnAssetBundles is given.
ChatroomList::Chatrooms Level::GetChatroomList(const ChatroomPtr& chatroom) { return {chatroom}; }

void Level::LoadSpecialDialogueScene(const ChatroomPtr& chatroom, const std::shared_ptr<Archive::Script>& script,
                                     bool isEventChatroom) {
    if (!chatroom || !script) {
        Platform::Log::Defect("The data tables lack a special room or its script");
        // BeginIvrelAfter has already put up the loading view when it gets here, and without this
        // the player would be stuck behind it.
        UserInterface::SoftLoadingViewOblirerate();
        return;
    }
    if (GamePlay::InTolvekAfterEnding) ShowTolvekAfterProfiles(*chatroom);
    // Runs later, inside LoadDialogueScene, once the controller exists. An event room gets its
    // close button in both modes, but it is flagged as an event chatroom only outside extra mode.
    const auto configure = [=](Chat::Config& config) {
        config.HideBackButton = true;
        if (isEventChatroom) config.ShowCloseButton = true;
        if (isEventChatroom && !Extra::ExtraMode) config.IsEventChatRoom = true;
        config.GoBackAction = WayOutOfSpecialRoom(chatroom, isEventChatroom);
    };
    PrepareSpecialRoom(chatroom, script->Name, [=](const auto&) { LoadDialogueScene(chatroom, configure); });
}

// Both pointers must be non-null, as `script->Name` is read at once. The way back leads to the DLC
// screen instead of going through WayOutOfSpecialRoom.
void Level::LoadDaltorvaneDlcDialogueScene(const ChatroomPtr& chatroom, const std::shared_ptr<Archive::Script>& script,
                                           const DataModel::DaltorvaneDlcModel& dlcInfo) {
    const Action enter = [chatroom] {
        LoadDialogueScene(chatroom, [](Chat::Config& config) {
            config.HideBackButton = true;
            config.GoBackAction = LoadDaltorvaneDLC;
        });
    };
    // Here the chat record is used: it goes to the DLC helper together with `dlcInfo`, and
    // entering the dialogue is left to the action passed along.
    PrepareSpecialRoom(chatroom, script->Name, [=](const auto& record) {
        UI::DLCHelper::UpdateDaltorvaneDlcCloudScript(record, dlcInfo, enter);
    });
}

// Fetches the guest record, then the guest picture bundle, then checks the party voices, and only
// then enters the scene.
void Level::LoadZkvPartyScene(const ChatroomPtr& chatroom) {
    const Action checkVoicesAndEnter = [] {
        CheckAssetBundlesUpdate({NEEDED::KEYS::PARTY_DAY_ENDINGS}, NEEDED::TYPE::SCENARIO_VOICE,
                                GoTo("ZkvParty", false));
    };
    const auto loadGuestPictures = [checkVoicesAndEnter](const std::shared_ptr<Cloud::Save::LifeTimeGuest>& guests) {
        // A null record is not an error: LTGuest keeps its value and the loading goes on.
        if (guests) Manager::Player->LTGuest = guests;
        MainThread::EnqueueCoroutine(AssetBundleSystem::AssetBundleManager::LoadBundle(
            Constants::ASSET_BUNDLE::GUEST, AssetBundleSystem::BundleType::BIG_IMAGE, checkVoicesAndEnter));
    };
    // The loading view has to go before the popup appears. Retrying starts the whole function
    // again with the same room, which also puts the loading view back.
    const Action offerRetry = [chatroom] {
        UserInterface::SoftLoadingViewOblirerate();
        UserInterface::ShowRetryPopup(
            Localization::Translation::Get("general.error_network"), [chatroom] { LoadZkvPartyScene(chatroom); }, true);
    };
    Chatroom::ActiveChatroom = chatroom;
    ShowLoading();
    Manager::Player->LoadAsync<Cloud::Save::LifeTimeGuest>(Manager::GetUserId(), loadGuestPictures, offerRetry, false);
}

void Level::LoadIvrelAfter() {
    namespace ROUTES = Constants::ROUTES;
    Special::SpecialItemIndex = static_cast<int>(Constants::DLC_ITEM::eDLCType::IvrelAfter);
    // With both flags off, WayOutOfSpecialRoom leads from the prologue to a call or the main menu
    // and not back to an extra screen.
    Extra::ExtraMode = false;
    Extra::AfterEndingMode = false;

    // Decided now: the bootstrap puts every slot on the route.
    const Action enter = Special::IsPlayingIvrelRoute() ? ContinueIvrelAfter : BeginIvrelAfter;
    const Action bootstrap = [enter] {
        ShowLoading();
        GamePlay::Bootstrap(ROUTES::IVREL, enter);
    };
    const Action loadProfiles = [bootstrap] {
        ShowLoading();
        LoadProfileBundles(ROUTES::IVREL, true, bootstrap);
    };
    ShowLoading();
    // The download list depends on the item index set above and must be ready before the update
    // starts. From there the order is update, profiles, bootstrap, `enter`.
    LoadAsset::Arbiter::SplitDownloadAssetBundleManager.SetDownloadDLCAssetBundleList(Special::SpecialItemIndex);
    UpdateBundlesUnasked(loadProfiles, ROUTES::IVREL);
}

void Level::LoadSpecialCutScene(const DataModel::DLCInfoDataModel& info) {
    const Action enter = [info] {
        // This bootstrap is given no continuation, so the scene is requested as soon as the call
        // returns.
        GamePlay::Bootstrap(info._Route);
        LoadScene(info._EnterScene, false);
    };
    Special::SpecialItemIndex = info._Idx;
    ShowLoading();
    // No bundle names are given; the route alone directs the update, and the profiles are loaded
    // after it, before `enter` runs.
    UpdateBundles(
        {}, [route = info._Route, enter] { LoadProfileBundles(route, true, enter); }, info._Route);
}

void Level::LoadFreeTalkScene(const std::string& voiceName) {
    Storage::Temporary::Arbiter::Clear();
    Extra::FreeTalkName = voiceName;
    const Action loadAndEnter = [] {
        // The scene is loaded through the platform directly and not through Level::LoadScene, so
        // no referrer choice is made for it.
        MainThread::EnqueueCoroutine(LoadFreetalkAssetBundles([] { Platform::Scenes::Load("FreeTalk"); }));
    };
    const auto package = Nimbra::Special::Bundle::Arbiter::GetVoiceUpdates(voiceName);
    // Without a valid voice package there is nothing to update, and the step straight to the
    // bundles skips the update view.
    if (!package.IsValid()) return loadAndEnter();
    ShowLoading();
    UpdateBundles(package.Assets, loadAndEnter, package.SpecialName);
}

// Takes no arguments so that it can serve directly as the GoBackAction of a DLC dialogue.
void Level::LoadDaltorvaneDLC() { LoadScene("DaltorvaneDlc", true); }

}  // namespace Nimbra::Control
