/*
 * Leads the player into the scenes that play a script: chat dialogue, phone call and text message,
 * plus the lists around them. The loaders read sections through a Stem manager, make a new
 * controller current through Controller::Arbiter and then load the scene. Dialogue and calls also
 * fetch the player's lifetime record, and their scene change sits at the end of a chain of
 * callbacks and main-thread coroutines, so a step that returns early means the scene is not
 * entered. LoadDialogueScene leaves the room in Chatroom::ActiveChatroom, where
 * LoadChatroomListScene later finds it to decide whether a call comes in.
 */
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/log_constants.h"
#include "foundation/config/setting_constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/threading/main_thread.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/loading_steps.h"
#include "interface/control/audio.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/command/controller/phone.h"
#include "script_engine/chat/command/controller/text_message.h"
#include "script_engine/phone/arbiter.h"
#include "script_engine/phone/incoming_call.h"

namespace Nimbra::Control {
namespace {

namespace Controller = Chat::Command::Controller;
using Archive::Stem;
using ChatroomList::Chatroom;
using Cloud::Manager;
using LoadingSteps::GoTo;
using LoadingSteps::ShowLoading;
using Threading::MainThread;

/// Null when the script cannot be read; the reader has then told the player.
std::shared_ptr<Controller::Messenger> PrepareMessenger(const Chatroom& room) {
    auto& reader = Stem::DialogueManager();
    reader.Title = room.BuildTitle();
    if (!reader.ParseScriptSections(room.ArchiveScript)) return nullptr;
    // The visual novel reader gets the same script, and its result is ignored: only a failure of
    // the dialogue reader stops the chat.
    Stem::VisualNovelManager().ParseScriptSections(room.ArchiveScript);
    auto lines = reader.ReadScriptAtSection(room.Section);
    const auto bridge = reader.ReadBridgeCommandsAtSection(room.ArchiveScript, room.Section);
    // Returning before the arbiter is touched leaves the previous controller current.
    if (!bridge) return nullptr;
    return Controller::Arbiter::SetAndGetCurrentController(
        std::make_shared<Controller::Messenger>(std::move(lines), false, bridge));
}

// Lowers loud music for a chat and stores the lower value as the player's setting, so nothing here
// brings the old volume back afterwards. A volume of 0.9 becomes 0.7, while 0.5 passes the test
// and stays as it is.
void CapMusicVolume() {
    constexpr float kLoudestInChat = 0.7f;
    if (Audio::GetBgmVolume() <= kLoudestInChat) return;
    Utility::PlayerPrefs::SetFloat(Constants::SETTING::PREFS::SOUND::BGM, kLoudestInChat);
    Audio::UpdateBgmVolume(kLoudestInChat);
}

}  // namespace

// Does nothing without a room or a script name. `configChange` runs on the new controller's Config
// before the scene is loaded, which lets callers set buttons and the way back in time.
void Level::LoadDialogueScene(const ChatroomPtr& chatroom, const Platform::Callback<Chat::Config&>& configChange) {
    if (!chatroom || chatroom->ScriptName().empty()) return;
    const Names pictures = chatroom->GetCgBundleName(false);
    const Platform::Action loadMusicAndEnter = [tracks = chatroom->GetBgmBundleName(false, true)] {
        MainThread::EnqueueCoroutine(LoadBgmAssetBundles(tracks, GoTo("Dialogue", false)));
    };

    ShowLoading();
    // The capture by value keeps the room, the callback and both bundle lists alive until the
    // record arrives, long after this function has returned.
    Manager::Player->LoadRemoteLifeTimeChatAsync(Manager::GetUserId(), chatroom->ScriptName(), [=](const auto& record) {
        Manager::Player->LTChat = record;
        Chatroom::ActiveChatroom = chatroom;
        const auto controller = PrepareMessenger(*chatroom);
        if (!controller) return;
        configChange(controller->Config);
        CapMusicVolume();
        if (Extra::ExtraMode) ShowLoading();
        // The music action is the continuation of the picture bundles, and the scene change is
        // that of the music bundles, so the order is pictures, music, Dialogue.
        MainThread::EnqueueCoroutine(LoadCGAssetBundles(pictures, loadMusicAndEnter));
    });
}

void Level::LoadChatroomListScene(bool placePhoneCall, bool isStoryMode) {
    // While the current controller is flagged as game over, the request is dropped and neither the
    // list nor a call opens.
    if (Controller::Arbiter::Current && Controller::Arbiter::Current->Config.IsGameover) return;

    const auto room = Chatroom::ActiveChatroom;
    const auto call = room ? room->ResolveIncomingCallByRoute(Manager::GetCurrentRoute(), false) : nullptr;
    const auto record = Manager::Player->GetCloudScriptByChatroom(room);
    // This test is the only gate before record, room and call are dereferenced below, so
    // CanMakePhoneCall has to refuse when one of them is null.
    if (!placePhoneCall || !Phone::Arbiter::CanMakePhoneCall(record, room, call, isStoryMode)) {
        LoadScene("ChatroomList", false);
        return;
    }
    record->HasReceivedCall = true;
    Loggly::LogNotice(
        Constants::LOGGLY::NOTICE::RECEIVE_PHONE_CALL,
        Platform::Text::Format("LateastChatroom = {0} phoneSection = {1}", room->ScriptName(), call->Section()));
    // The list is not loaded here; it is handed to the call as the action to go on with.
    call->PlaceCall(nullptr, GoTo("ChatroomList", true), false);
}

// `phoneCall` is dereferenced without a test and must not be null.
void Level::LoadPhoneCall(const std::shared_ptr<Phone::PhoneCall>& phoneCall,
                          const std::shared_ptr<Cloud::Save::PhoneCall>& cloudPhoneCall, bool isReplay) {
    ShowLoading();
    auto& reader = Stem::PhoneManager();
    if (!reader.ParseScriptSections(phoneCall->Script)) return;
    // An empty history stands in while the controller is built and the voices load; the fetched
    // record replaces it just before the scene change.
    Manager::Player->LTCallHistory = std::make_shared<Cloud::Save::LifeTimePhone>();
    Controller::Arbiter::SetAndGetCurrentController(std::make_shared<Controller::Phone>(
        reader.ReadScriptAtSection(phoneCall->Section()), phoneCall, cloudPhoneCall, isReplay));
    // The flag is only raised here, so a script with another ending leaves it at the value it had.
    if (phoneCall->Script.ends_with('c')) Extra::ExtraPhoneSelect = true;

    const auto fetchHistoryAndEnter = [script = phoneCall->Script] {
        // The voice bundle loads asynchronously and the player object may be gone by then; the
        // chain then ends without a scene change.
        if (!Manager::Player) return;
        Manager::Player->LoadRemoteLifeTimePhoneAsync(Manager::GetUserId(), script, {}, [](const auto& record) {
            Manager::Player->LTCallHistory = record;
            LoadScene("PhoneCall", false);
        });
    };
    MainThread::EnqueueCoroutine(AssetBundleSystem::AssetBundleManager::LoadBundle(
        phoneCall->GetVoiceBundleName(), AssetBundleSystem::BundleType::PhoneVoice, fetchHistoryAndEnter));
}

void Level::LoadTextMessageScene(const std::shared_ptr<Cloud::Save::TextMessage>& textMessage) {
    if (textMessage) LoadCommonTextMessageScene(textMessage);
}

// When no text is found for the name, the null result goes to the other overload, which ignores
// it, and the current screen stays.
void Level::LoadTextMessageScene(const std::string& npc) {
    LoadTextMessageScene(Cloud::SubManager::TextMessageScriptSystem::FindTextByNpc(Manager::Player, npc));
}

void Level::LoadCommonTextMessageScene(const std::shared_ptr<Cloud::Save::TextMessage>& textMessage) {
    Manager::SetCurrentTextMessage(textMessage);
    // No script is parsed here, so the reader must already hold the text messages. `textMessage`
    // must not be null.
    const auto& reader = Stem::TextMessageManager();
    const auto section = reader.ReadScriptAtSection(textMessage->Section, textMessage->IsPresent);
    // The controller gets the content that precedes this section and, separately, the section
    // itself after filtering by the message's DatedUids.
    Controller::Arbiter::SetAndGetCurrentController(
        std::make_shared<Controller::TextMessage>(reader.BuildAllPreviousContent(textMessage),
                                                  reader.FilterContentWithCloudData(section, textMessage->DatedUids)));
    LoadScene("TextMessage", true);
}

void Level::LoadTextMessageListScene() { LoadScene("TextMessageList", true); }

}  // namespace Nimbra::Control
