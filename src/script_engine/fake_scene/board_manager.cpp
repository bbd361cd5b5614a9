/*
 * Moves the player from the finished part of a script to the one that follows, behind a loading
 * view. Start picks the follow-up, StoreFinishedPart stores the choices and photos, and the
 * callback handed to it opens a novel or a special dialogue scene, so the next part waits for both
 * stores. Without a current script, or with nothing to follow it, Start logs an error and goes to
 * mode select.
 */
#include "script_engine/fake_scene/board_manager.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "platform/log.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/archive/script.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::FakeScene {
namespace {

namespace Divided = Constants::DIVIDE_SCENARIO;
using AssetBundleSystem::AssetBundleManager;
using Control::Level;
using Pending = Storage::Temporary::Arbiter;

void StoreFinishedPart(const Platform::Action& then) {
    const auto player = Cloud::Manager::Player;
    player->DetachScript(player->CurrentScript);
    // The selects are popped at once, the photos only in the callback, so they stay pending until
    // the chats are stored.
    player->UnlockLifeTimeChatsAsync(player->CurrentScript->Name, Pending::PopSelects(), true,
                                     [then] { Cloud::Manager::Player->UnlockPhotosAsync(Pending::PopPhotos(), then); });
}

void OpenNovel(const std::string& scriptName, const ChatroomList::ChatroomPtr& room) {
    Cloud::SubManager::DialogueScriptSystem::CreateDialogueScriptIfNeeded(
        scriptName, false, true, room,
        [room](std::shared_ptr<Cloud::Save::Script> record) { Level::LoadVisualNovel(record, room); }, true, true);
}

void OpenSecondPart(int index) {
    // Room, kind, scenario and script are looked up by one index, so the lists must keep the same
    // order.
    const auto& room = Divided::DIVIDE_CHATROOM_LIST().at(index);
    if (Divided::VISUALNOVEL_MAPPING[index] == "v") {
        OpenNovel(Divided::DIVIDE_SCENARIO_LIST[index], room);
    } else {
        Level::LoadSpecialDialogueScene(room, Divided::DIVIDE_SCRIPT_LIST().at(index));
    }
}

}  // namespace

void BoardManager::Start() {
    Control::UserInterface::ShowAndGetSoftLoadingView(Localization::Translation::Get("loading.load_data"), true);
    // Taking the value out and leaving null makes the request count once, even when no record is
    // there to use it.
    const auto next = std::exchange(Config::IvrelAfter::LoadNextScenario, nullptr);
    const auto record = Cloud::Manager::Player ? Cloud::Manager::Player->CurrentScript : nullptr;

    if (record && next) {
        StoreFinishedPart(
            [next] { OpenNovel(next->Name, DataModel::NXDataTable::GetChatroomForScriptName(next->ScriptName)); });
    } else if (record && Chat::Command::Controller::Messenger::IsDivideScenario(record->Name)) {
        using enum AssetBundleManager::BundleType;
        for (const auto type : {BGM, Voice, BIG_IMAGE}) AssetBundleManager::Unload(type);
        // The index is worked out now and captured by value, so the callback doesn't need the
        // record to be current still.
        StoreFinishedPart([index = Divided::DIVIDE_SCENARIO_LIST.IndexOf(record->Name)] { OpenSecondPart(index); });
    } else {
        Platform::Log::Error("There is no script to go on with");
        Level::LoadModeSelect();
    }
}

}  // namespace Nimbra::FakeScene

NIMBRA_COMPONENT(Nimbra::FakeScene::BoardManager)
